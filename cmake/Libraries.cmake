# The Debian packages behind these are listed in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED CONFIG COMPONENTS json)

pkg_check_modules(Basics REQUIRED IMPORTED_TARGET fmt spdlog libcrypto sqlite3)
pkg_check_modules(Devices REQUIRED IMPORTED_TARGET
    sdl2 glesv2 freetype2 raqm harfbuzz fribidi fontconfig libunibreak openal sndfile vorbis ogg stb)
# Only libcurl's headers: the engine opens the library itself when it is first needed.
pkg_check_modules(Curl REQUIRED libcurl)
add_library(curl-headers INTERFACE)
target_include_directories(curl-headers SYSTEM INTERFACE ${Curl_INCLUDE_DIRS})
target_compile_options(curl-headers INTERFACE ${Curl_CFLAGS_OTHER})
pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui)
find_library(Box2D box2d REQUIRED)

# What each layer may link beside the layers below it.
set(core_libraries PkgConfig::Basics Boost::json Threads::Threads)
set(engine_libraries PkgConfig::Devices curl-headers ${CMAKE_DL_LIBS} ${Box2D})
set(admin_libraries PkgConfig::ImGui)
