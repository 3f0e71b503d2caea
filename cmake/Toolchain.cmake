# GCC 12 destroys temporaries inside a co_await expression twice, and the game is made of coroutines.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Tintrove needs clang 19 or later. Use ./play or ./test, or one of the CMake presets.")
endif()

option(TINTROVE_TESTS "Build the tests" OFF)
set(TINTROVE_SANITIZE "" CACHE STRING "Sanitizers, as for -fsanitize=")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_DEBUG "-gline-tables-only -gdwarf-4")
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>") # Thin archives: no object is copied.

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout on a machine share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_PCH_EXTSUM=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
add_link_options(-fuse-ld=mold -Wl,--as-needed)
# Each test program links the whole game; compressing its line tables makes it nearly a third smaller on disk.
add_link_options($<$<CONFIG:Debug>:-Wl,--compress-debug-sections=zlib>)

# What all of the game's code is compiled with.
add_library(tintrove-options INTERFACE)
target_include_directories(tintrove-options INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_compile_options(tintrove-options INTERFACE
    -Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
    -Wno-deprecated-declarations # std::stable_sort of libstdc++ 12 trips over its own deprecated parts.
    -ffp-contract=off) # Money is computed in floats, and must come out the same on every machine.
target_compile_definitions(tintrove-options INTERFACE FMT_SHARED GLM_FORCE_CTOR_INIT)
if(TINTROVE_SANITIZE)
    target_compile_options(tintrove-options INTERFACE
        -fsanitize=${TINTROVE_SANITIZE} -fno-sanitize=vptr -fno-sanitize-recover=all -fno-omit-frame-pointer)
    target_compile_definitions(tintrove-options INTERFACE _GLIBCXX_ASSERTIONS)
    target_link_options(tintrove-options INTERFACE -fsanitize=${TINTROVE_SANITIZE})
endif()

# Precompiles `header` as the target `name`; linking to that target uses it. CMake's own support is not used because
# its output names the checkout's path, which would keep every object out of the shared cache. Here a checksum of the
# preprocessed text stands in for the file.
function(tintrove_precompile name header)
    set(output ${CMAKE_BINARY_DIR}/${name}.pch)
    string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
    set(compile ${CMAKE_CXX_COMPILER} -std=c++20 ${flags} -x c++-header ${header}
        "$<TARGET_PROPERTY:tintrove-options,INTERFACE_COMPILE_OPTIONS>"
        "-D$<JOIN:$<TARGET_PROPERTY:tintrove-options,INTERFACE_COMPILE_DEFINITIONS>,$<SEMICOLON>-D>")
    add_custom_command(OUTPUT ${output} DEPENDS ${header} DEPFILE ${output}.d COMMAND_EXPAND_LISTS
        COMMAND ${compile} -fpch-instantiate-templates -Xclang -fno-pch-timestamp -MD -MF ${output}.d -o ${output}
        COMMAND ${compile} -E -P | sha256sum > ${output}.sum
        COMMENT "Precompiling ${name}")
    add_custom_target(${name} DEPENDS ${output})
endfunction()

function(tintrove_use_precompiled target name)
    add_dependencies(${target} ${name})
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -include-pch -Xclang ${name}.pch")
    get_target_property(sources ${target} SOURCES)
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${CMAKE_BINARY_DIR}/${name}.pch)
endfunction()

tintrove_precompile(precompiled ${CMAKE_SOURCE_DIR}/cmake/Precompiled.h)
