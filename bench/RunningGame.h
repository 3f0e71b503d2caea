#pragma once

#include "engine/host/Host.h"
#include "engine/render/Rendering.h"
#include "foundation/Core.Common/ContainerContext.h"

namespace Bench {

/// The real game, headless, on a data folder of its own. It begins on the map.
class RunningGame {
public:
    RunningGame();

    /// The main thread's work for one frame, short of the GL calls.
    Engine::DrawStatistics Frame();
    void Run(int frames);
    void WaitForState(std::string_view state);

    template <class T>
    T& Get() {
        Engine::Container* scene = Core::ContainerContext::Instance().GetContainer();
        return *(scene ? *scene : _host.GetRuntime().ProjectContainer()).Resolve<T>();
    }

private:
    /// Outlives the game that writes to it.
    struct DataFolder {
        DataFolder();
        ~DataFolder() { std::filesystem::remove_all(Location); }

        const Engine::Path Location;
    };

    Engine::Platform MakePlatform() const;

    DataFolder _data;
    std::shared_ptr<Engine::ManualClock> _clock = std::make_shared<Engine::ManualClock>();
    Engine::Host _host{MakePlatform()};
};

} // namespace Bench
