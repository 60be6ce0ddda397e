find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt 9 REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_library(LITEHTML litehtml REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(LIBRARIES REQUIRED IMPORTED_TARGET
    SDL2_image SDL2_mixer glesv2 freetype2 harfbuzz fontconfig libcurl libsodium tinyxml2 gumbo libpcre2-8 libdeflate)

add_library(tolvy_libraries INTERFACE)
target_link_libraries(tolvy_libraries INTERFACE PkgConfig::SDL PkgConfig::SQLITE PkgConfig::LIBRARIES ${LITEHTML})

file(GLOB jdk_candidates /usr/lib/jvm/java-17-openjdk-*)
find_path(TOLVY_JDK include/jni.h HINTS ${jdk_candidates} ENV JAVA_HOME REQUIRED NO_DEFAULT_PATH)
add_library(tolvy_jni_headers INTERFACE)
target_include_directories(tolvy_jni_headers SYSTEM INTERFACE ${TOLVY_JDK}/include ${TOLVY_JDK}/include/linux)
