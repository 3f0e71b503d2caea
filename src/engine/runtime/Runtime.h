#pragma once

#include "engine/injection/Installer.h"
#include "engine/platform/Platform.h"

namespace Engine {

/// One run of a game, from its installers to its shutdown. There is one at a time; the host drives it.
class Runtime {
public:
    using Installers = std::vector<std::shared_ptr<Installer>>;

    explicit Runtime(Platform platform);
    /// Tears everything down and resets all state, without a notice to the game: call `Quit` first for that.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Registers the installers' types and loaders, lists the assets under `assetRoots`, and builds and starts the
    /// project container.
    void Install(const Installers& installers, const std::vector<Path>& assetRoots);

    Container& ProjectContainer() const;

    /// Runs one frame, as long as the platform's clock says has passed since the last.
    void RunFrame();

    /// Tells the game that it ends, once.
    void Quit();

private:
    double _lastFrameAt = 0;
    bool _hasQuit = false;
};

} // namespace Engine
