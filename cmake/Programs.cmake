# Where the programs find their assets. It is a file of its own so that no other object names the checkout's path.
file(CONFIGURE OUTPUT BuildPaths.cpp CONTENT [[
#include "engine/platform/BuildPaths.h"

const char* const Engine::BuildPaths::SourceAssets = "@CMAKE_SOURCE_DIR@/assets";
const char* const Engine::BuildPaths::GeneratedAssets = "@CMAKE_BINARY_DIR@/assets";
const char* const Engine::BuildPaths::Tests = "@CMAKE_SOURCE_DIR@/tests";
]] @ONLY)
target_sources(core-layer PRIVATE ${CMAKE_BINARY_DIR}/BuildPaths.cpp)

# tintrove_program(name SOURCES globs... LINK libraries... [PRECOMPILED name])
function(tintrove_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" PRECOMPILED "SOURCES;LINK")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_SOURCES})
    if(NOT sources)
        return()
    endif()
    if(NOT arg_PRECOMPILED)
        set(arg_PRECOMPILED precompiled)
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    tintrove_use_precompiled(${name} ${arg_PRECOMPILED})
    if(TARGET assets)
        add_dependencies(${name} assets)
    endif()
endfunction()

# Counts what a thread allocates, for the tests and the benchmark alike.
add_library(allocation-counter STATIC tests/kit/Allocations.cpp)
target_include_directories(allocation-counter PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(allocation-counter PRIVATE tintrove-options)

tintrove_program(tintrove SOURCES src/main/PlayerMain.cpp LINK game-layer)
tintrove_program(tintrove-admin SOURCES src/main/AdminMain.cpp LINK admin-layer)

# The tests play levels from the solver's moves. Its search is optimised in every build, or they would crawl.
file(GLOB sources CONFIGURE_DEPENDS tools/level-check/solver/*.cpp)
add_library(level-solver STATIC ${sources})
target_include_directories(level-solver PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(level-solver PUBLIC rules-layer)
tintrove_use_precompiled(level-solver precompiled)
add_library(level-search STATIC tools/level-check/search/SlidingPuzzle.cpp tools/level-check/search/Search.cpp)
target_include_directories(level-search PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(level-search PRIVATE -O2 -Wall -Wextra -Werror)
target_link_libraries(level-solver PUBLIC level-search)
tintrove_program(level-check SOURCES tools/level-check/Main.cpp LINK level-solver)

if(NOT TINTROVE_TESTS)
    find_package(benchmark REQUIRED)
    tintrove_program(tintrove-bench SOURCES bench/*.cpp LINK game-layer level-solver allocation-counter PkgConfig::Devices
        benchmark::benchmark)
    # The benchmark's yardstick for start-up, which must not pay for the game's libraries.
    pkg_check_modules(BareWindow REQUIRED IMPORTED_TARGET sdl2 glesv2)
    add_executable(bare-window tools/bare-window/Main.cpp)
    target_link_libraries(bare-window PRIVATE PkgConfig::BareWindow)
    target_compile_options(bare-window PRIVATE -Wall -Wextra -Werror)
    add_dependencies(tintrove-bench bare-window)
endif()
