# Turns assets/art into atlases and assets/audio into Ogg files, under assets/ in the build folder. See docs/art.md.

find_package(PkgConfig REQUIRED)
pkg_check_modules(AssetBuildLibraries REQUIRED IMPORTED_TARGET librsvg-2.0 cairo stb sndfile fmt)
find_library(ASSET_BUILD_JSON boost_json REQUIRED)
find_file(SOUND_FONT FluidR3Mono_GM.sf3 PATHS /usr/share/sounds/sf3 REQUIRED)

# The tool runs in every build, so it is optimised and free of sanitizers whatever the preset.
# It writes the compressed pages in the form that the engine reads, with the engine's own code for it.
file(GLOB toolSources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/asset-build/*.cpp)
add_executable(asset-build ${toolSources} ${PROJECT_SOURCE_DIR}/src/engine/render/CompressedPicture.cpp)
target_include_directories(asset-build PRIVATE ${PROJECT_SOURCE_DIR}/src)
target_compile_options(asset-build PRIVATE -O2 -g0 -fno-sanitize=all)
target_link_options(asset-build PRIVATE -fno-sanitize=all)
target_link_libraries(asset-build PRIVATE PkgConfig::AssetBuildLibraries ${ASSET_BUILD_JSON})

set(assetSources ${PROJECT_SOURCE_DIR}/assets)
set(assetOutput ${CMAKE_BINARY_DIR}/assets)
set(builtAssets)

file(GLOB drawings CONFIGURE_DEPENDS RELATIVE ${assetSources}/art ${assetSources}/art/*/[!_]*.svg)
list(TRANSFORM drawings REPLACE "/.*" "" OUTPUT_VARIABLE atlases)
list(REMOVE_DUPLICATES atlases)
foreach(atlas IN LISTS atlases)
    # The list is rewritten only when it differs, so that adding or removing a drawing rebuilds just its atlas.
    set(members ${drawings})
    list(FILTER members INCLUDE REGEX "^${atlas}/")
    set(memberList ${CMAKE_BINARY_DIR}/CMakeFiles/atlases/${atlas}.txt)
    file(CONFIGURE OUTPUT ${memberList} CONTENT "${members}")
    add_custom_command(
        OUTPUT ${assetOutput}/art/${atlas}.atlas.json
        COMMAND asset-build atlas ${assetSources} ${atlas} ${assetOutput}/art
        DEPENDS asset-build ${memberList}
        DEPFILE ${assetOutput}/art/${atlas}.atlas.d
        COMMENT "Drawing art/${atlas}"
        VERBATIM)
    list(APPEND builtAssets ${assetOutput}/art/${atlas}.atlas.json)
endforeach()

file(GLOB_RECURSE sounds CONFIGURE_DEPENDS RELATIVE ${assetSources}
     ${assetSources}/audio/*.abc ${assetSources}/audio/*.sox)
foreach(sound IN LISTS sounds)
    cmake_path(REMOVE_EXTENSION sound OUTPUT_VARIABLE address)
    add_custom_command(
        OUTPUT ${assetOutput}/${address}.ogg
        COMMAND asset-build sound ${assetSources}/${sound} ${SOUND_FONT} ${assetOutput}/${address}.ogg
        DEPENDS asset-build ${assetSources}/${sound}
        COMMENT "Recording ${address}"
        VERBATIM)
    list(APPEND builtAssets ${assetOutput}/${address}.ogg)
endforeach()

add_custom_target(assets ALL DEPENDS ${builtAssets})

if(TINTROVE_TESTS)
    add_test(NAME asset-build
        COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/tools/asset_build_test.py $<TARGET_FILE:asset-build> ${SOUND_FONT})
    add_test(NAME shipped-sounds
        COMMAND python3 ${PROJECT_SOURCE_DIR}/tests/tools/shipped_sounds_test.py ${assetSources} ${assetOutput})
endif()
