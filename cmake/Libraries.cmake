# The Debian packages behind these are listed in packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED CONFIG COMPONENTS json)

pkg_check_modules(Basics REQUIRED IMPORTED_TARGET fmt spdlog libcrypto sqlite3)
pkg_check_modules(Devices REQUIRED IMPORTED_TARGET
    sdl2 glesv2 freetype2 raqm harfbuzz fribidi fontconfig libunibreak openal sndfile libcurl stb)
pkg_check_modules(ImGui REQUIRED IMPORTED_TARGET imgui)
find_library(Box2D box2d REQUIRED)

# What each layer may link beside the layers below it.
set(core_libraries PkgConfig::Basics Boost::json Threads::Threads)
set(engine_libraries PkgConfig::Devices ${Box2D})
set(admin_libraries PkgConfig::ImGui)
