# The system libraries. packages.txt lists the Debian packages that hold them.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(GTest REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2 freetype2 bullet libcurl)
# A sound back end's flags ask for an older standard library than the C++ one is built on.
set_property(TARGET PkgConfig::PLATFORM PROPERTY INTERFACE_COMPILE_OPTIONS "")
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_file(VELMORA_FONT_FILE Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)

# These never leave the engine.
add_library(velmora_engine_libraries INTERFACE)
target_include_directories(velmora_engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_compile_definitions(velmora_engine_libraries INTERFACE VELMORA_FONT_FILE="${VELMORA_FONT_FILE}")
target_link_libraries(velmora_engine_libraries INTERFACE PkgConfig::PLATFORM ${RECAST_LIBRARY} ${DETOUR_LIBRARY})

# libbacktrace comes with the system's GCC. Its folder is searched last, as it also holds GCC's own intrinsics.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libbacktrace.a OUTPUT_VARIABLE BACKTRACE_LIBRARY
                OUTPUT_STRIP_TRAILING_WHITESPACE)
cmake_path(GET BACKTRACE_LIBRARY PARENT_PATH BACKTRACE_FOLDER)
add_library(velmora_backtrace INTERFACE)
target_compile_options(velmora_backtrace INTERFACE -idirafter${BACKTRACE_FOLDER}/include)
target_link_libraries(velmora_backtrace INTERFACE ${BACKTRACE_LIBRARY})
