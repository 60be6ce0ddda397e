set(TOLVY_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(TOLVY_ASSETS_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/assets)

# The text tables become r.txt and one header of ids each. A header is rewritten only when its names change.
file(GLOB text_tables CONFIGURE_DEPENDS assets/texts/*.tsv)
set(id_headers TextId Clip Event FileName HostName Key Markup Picture Rig Setting SoundFile Text Token)
list(TRANSFORM id_headers REPLACE ".+" "${TOLVY_GENERATED_DIR}/ids/\\0.h")
add_custom_command(
    OUTPUT ${TOLVY_ASSETS_DIR}/r.txt
    BYPRODUCTS ${id_headers}
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/build_texts.py
            --table ${TOLVY_ASSETS_DIR}/r.txt --headers ${TOLVY_GENERATED_DIR}/ids
    DEPENDS tools/build_texts.py ${text_tables}
    COMMENT "Building the text table")
add_custom_target(tolvy_texts DEPENDS ${TOLVY_ASSETS_DIR}/r.txt)

file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS assets/*.py assets/*.tsv assets/*.svg assets/*.json tools/*.py)
if(EXISTS ${CMAKE_SOURCE_DIR}/tools/build_assets.py)
add_custom_command(
    OUTPUT ${CMAKE_BINARY_DIR}/assets.stamp
    COMMAND Python3::Interpreter ${CMAKE_SOURCE_DIR}/tools/build_assets.py
            --out ${TOLVY_ASSETS_DIR} --work ${CMAKE_BINARY_DIR}/asset-work
    COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/assets.stamp
    DEPENDS ${asset_sources}
    COMMENT "Building the pictures, animations and sounds")
add_custom_target(tolvy_assets ALL DEPENDS ${CMAKE_BINARY_DIR}/assets.stamp)
else()
add_custom_target(tolvy_assets)
endif()
