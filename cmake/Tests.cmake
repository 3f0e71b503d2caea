find_package(GTest REQUIRED)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)

tintrove_precompile(precompiled-tests ${CMAKE_SOURCE_DIR}/cmake/PrecompiledTests.h)

# tests/kit drives the bare engine, tests/kit/puzzle draws levels, and tests/kit/game boots the whole game.
function(tintrove_kit name sources)
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${ARGN})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
    tintrove_use_precompiled(${name} precompiled-tests)
endfunction()

file(GLOB sources CONFIGURE_DEPENDS tests/kit/*.cpp)
list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/tests/kit/Allocations.cpp)
tintrove_kit(engine-kit "${sources}" engine-layer allocation-counter GTest::gmock GTest::gtest_main PkgConfig::HttpServer)
file(GLOB sources CONFIGURE_DEPENDS tests/kit/puzzle/*.cpp)
tintrove_kit(puzzle-kit "${sources}" engine-kit level-solver)
file(GLOB sources CONFIGURE_DEPENDS tests/kit/game/*.cpp)
tintrove_kit(game-kit "${sources}" puzzle-kit admin-layer)

# One program for each top folder. The low ones link only their own layer, so that they build quickly.
set(engine_tests_link engine-kit)
set(foundation_tests_link engine-kit foundation-layer)
set(app_tests_link engine-kit frame-layer)
set(kernel_tests_link puzzle-kit)

set(TINTROVE_TEST_SHARDS 4 CACHE STRING "Into how many processes each test program is split")
# The lessons', the game's and the shop's programs drive whole screens at every look shape: they get more processes, so
# that each stays well inside its time limit on a loaded machine.
set(tutorial_tests_shards 16)
set(game_tests_shards 12)
set(shop_tests_shards 6)
file(GLOB folders CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${CMAKE_SOURCE_DIR}/tests tests/*)
list(REMOVE_ITEM folders kit fuzz data window)
foreach(folder IN LISTS folders)
    if(NOT DEFINED ${folder}_tests_link)
        set(${folder}_tests_link game-kit)
    endif()
    tintrove_program(${folder}-tests SOURCES tests/${folder}/*.cpp LINK ${${folder}_tests_link}
        PRECOMPILED precompiled-tests)
    if(TARGET ${folder}-tests)
        set(shards ${TINTROVE_TEST_SHARDS})
        if(DEFINED ${folder}_tests_shards)
            set(shards ${${folder}_tests_shards})
        endif()
        foreach(shard RANGE 1 ${shards})
            math(EXPR index "${shard} - 1")
            add_test(NAME ${folder}-${shard} COMMAND ${folder}-tests --gtest_brief=1)
            set_tests_properties(${folder}-${shard} PROPERTIES TIMEOUT 1500
                ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
        endforeach()
    endif()
endforeach()

# tests/fuzz/NameFuzzer.cpp is a target of its own. As a test it replays the cases kept in tests/fuzz/Name/.
file(GLOB fuzzers CONFIGURE_DEPENDS tests/fuzz/*Fuzzer.cpp)
foreach(fuzzer IN LISTS fuzzers)
    get_filename_component(name ${fuzzer} NAME_WE)
    string(REGEX REPLACE "Fuzzer$" "" cases ${CMAKE_SOURCE_DIR}/tests/fuzz/${name})
    tintrove_program(${name} SOURCES ${fuzzer} LINK game-layer level-solver)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_test(NAME ${name} COMMAND ${name} -runs=0 ${cases})
endforeach()

# The checks that CI runs over the code, on lines that they should and should not flag.
add_test(NAME check-platform-calls COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/tools/check_platform_calls_test.py)

add_test(NAME level-check COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/tools/level_check_test.py
    $<TARGET_FILE:level-check> ${CMAKE_SOURCE_DIR}/assets/levels/level-010.json)
set_tests_properties(level-check PROPERTIES TIMEOUT 600)

# The game itself, in a window on a display of its own.
add_test(NAME quit-on-signal
    COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/window/quit_on_signal_test.py $<TARGET_FILE:tintrove>)
set_tests_properties(quit-on-signal PROPERTIES TIMEOUT 600)
add_test(NAME start-failure
    COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/window/start_failure_test.py $<TARGET_FILE:tintrove>)
set_tests_properties(start-failure PROPERTIES TIMEOUT 300)
