#pragma once

#include "engine/core/Math.h"
#include "engine/platform/Clock.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Random.h"

#include <functional>
#include <memory>

namespace Engine {

struct ScreenInfo {
    /// In pixels.
    Vec2i Size{540, 960};
    /// The pixels that a notch and the like take from the top and the bottom.
    int TopInset = 0;
    int BottomInset = 0;
    float Dpi = 200;

    Rect SafeArea() const { return {0, float(BottomInset), float(Size.x), float(Size.y - TopInset - BottomInset)}; }
};

/// The device that the game runs on. The host fills it in before the run begins; a test puts in what it likes.
struct Platform {
    static Platform& Current();

    std::shared_ptr<Engine::Clock> Clock = std::make_shared<Engine::Clock>();
    std::shared_ptr<FileSystem> Files = std::make_shared<FileSystem>();
    Engine::Random Random;
    /// On the monotonic clock.
    double StartTime = 0;

    /// Holds all that a run leaves behind: the preferences, the stand-ins' data and the persistent-data folder.
    Path DataFolder;
    static constexpr std::string_view PersistentFolderName = "game";
    /// The game's alone, which may empty it.
    Path PersistentDataFolder() const { return DataFolder / PersistentFolderName; }

    std::string Name = "Android";
    std::string OperatingSystem = "Linux";
    /// The level of the system's programming interface, on phones that have one.
    int SystemLevel = 34;
    std::string DeviceModel = "Desktop";
    std::string DeviceName = "Desktop";
    /// The same in every run on one data folder.
    std::string DeviceId() const;
    /// An ISO 639-1 code.
    std::string Language = "en";
    bool IsReachable = true;
    ScreenInfo Screen;

    // What the game asks of the host.
    int TargetFrameRate = 60;
    bool KeepsScreenAwake = false;
    bool RunsInBackground = false;
    std::function<std::string()> ReadClipboard = [] { return std::string(); };
    std::function<void(const std::string&)> WriteClipboard = [](const std::string&) {};
    std::function<void(const std::string&)> OpenUrl = [](const std::string&) {};
};

} // namespace Engine
