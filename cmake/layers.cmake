# velmora_layer(NAME <link arguments>) makes the library velmora_NAME from every source file below src/NAME.

function(velmora_layer name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources)
        file(CONFIGURE OUTPUT empty_${name}.cpp CONTENT "")
        set(sources ${PROJECT_BINARY_DIR}/empty_${name}.cpp)
    endif()
    add_library(velmora_${name} STATIC ${sources})
    target_include_directories(velmora_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(velmora_${name} ${ARGN})
    target_precompile_headers(velmora_${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
endfunction()
