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

tintrove_program(tintrove SOURCES src/main/PlayerMain.cpp LINK game-layer)
tintrove_program(tintrove-admin SOURCES src/main/AdminMain.cpp LINK admin-layer)
tintrove_program(level-check SOURCES tools/level-check/*.cpp LINK rules-layer)

if(NOT TINTROVE_TESTS)
    find_package(benchmark REQUIRED)
    tintrove_program(tintrove-bench SOURCES bench/*.cpp LINK game-layer PkgConfig::Devices benchmark::benchmark)
endif()
