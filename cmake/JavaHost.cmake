# Compiles the Java sources under a folder into bin/NAME.jar. Further arguments are the jars that they use.
function(tolvy_add_jar name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.java)
    set(classes ${CMAKE_BINARY_DIR}/classes/${name})
    set(jar ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/${name}.jar)
    list(TRANSFORM ARGN REPLACE ".+" "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/\\0.jar" OUTPUT_VARIABLE used_jars)
    string(JOIN ":" class_path ${classes} ${used_jars})
    # Concatenation through invokedynamic would cost the interpreter tens of milliseconds at its first use. Without
    # -XX:-UsePerfData each tool's JVM would leave a folder of its statistics in the system's temporary folder.
    add_custom_command(
        OUTPUT ${jar}
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${classes}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${classes} ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
        COMMAND ${TOLVY_JDK}/bin/javac -J-XX:TieredStopAtLevel=1 -J-XX:-UsePerfData -encoding UTF-8 -Xlint:all -Werror
                -XDstringConcat=inline -cp ${class_path} -d ${classes} ${sources}
        COMMAND ${TOLVY_JDK}/bin/jar -J-XX:-UsePerfData --create --no-compress --file ${jar} -C ${classes} .
        DEPENDS ${sources} ${used_jars}
        COMMENT "Building ${name}.jar")
    add_custom_target(${name}-jar DEPENDS ${jar})
endfunction()

tolvy_add_jar(tolvy-host desktop/java)
add_dependencies(tolvy_desktop tolvy-host-jar)
target_link_libraries(tolvy_desktop PRIVATE ${CMAKE_DL_LIBS})
set_source_files_properties(desktop/JavaHost.cpp PROPERTIES COMPILE_DEFINITIONS
    "TOLVY_JVM_LIBRARY=\"${TOLVY_JDK}/lib/server/libjvm.so\";TOLVY_VERSION=\"${PROJECT_VERSION}\"")
