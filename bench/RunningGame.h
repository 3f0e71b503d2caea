#pragma once

#include "engine/host/Host.h"
#include "engine/render/Rendering.h"
#include "foundation/Core.Common/ContainerContext.h"

namespace Bench {

/// A service of the current scene, or else of the project.
template <class T>
T& Service(Engine::Runtime& runtime) {
    Engine::Container* scene = Core::ContainerContext::Instance().GetContainer();
    return *(scene ? *scene : runtime.ProjectContainer()).Resolve<T>();
}

/// On the map, with nothing in the way of a tap on Play.
bool CanTapPlay(Engine::Runtime& runtime);
/// Where a tap hits the middle of the active entity with that name, or nothing.
std::optional<Engine::Vec2> ScreenPointOf(std::string_view name);

/// The real game, headless, on a data folder of its own, and on a clock that moves 1/60 s a frame. It begins on the
/// map.
class RunningGame {
public:
    /// On the machine's disk, or on `files`.
    explicit RunningGame(std::shared_ptr<Engine::FileSystem> files = nullptr);

    /// The main thread's work for one frame, short of the GL calls.
    Engine::DrawStatistics Frame();
    /// The whole frame, drawn under GL, which opens a context the first time.
    void DrawnFrame();
    void Run(int frames);
    /// A single frame of this length, as after a stay in the background.
    void Jump(double seconds);
    void WaitForState(std::string_view state);
    void Tap(std::string_view name);

    template <class T>
    T& Get() {
        return Service<T>(_host.GetRuntime());
    }

private:
    /// Outlives the game that writes to it.
    struct DataFolder {
        DataFolder();
        ~DataFolder() { std::filesystem::remove_all(Location); }

        const Engine::Path Location;
    };

    Engine::Platform MakePlatform(std::shared_ptr<Engine::FileSystem> files) const;

    DataFolder _data;
    std::shared_ptr<Engine::ManualClock> _clock = std::make_shared<Engine::ManualClock>();
    Engine::Host _host;
};

} // namespace Bench
