#pragma once

#include "engine/host/DesktopWindow.h"
#include "engine/render/Bitmap.h"
#include "engine/runtime/Runtime.h"

namespace Engine {

class GraphicsDevice;

/// A run of the game with its devices. Headless, it draws nothing and opens no graphics context until it is asked for
/// a picture, so that frames are cheap.
class Host {
public:
    /// Headless without a window.
    explicit Host(Platform platform, std::unique_ptr<DesktopWindow> window = nullptr);
    ~Host();

    /// Installs the engine and then the game, over the built-in assets and those under `moreAssetRoots`.
    void Start(const Runtime::Installers& game, const std::vector<Path>& moreAssetRoots = {});

    Runtime& GetRuntime() { return _runtime; }
    /// Opens an offscreen context if there is none.
    GraphicsDevice& Device();

    /// Draws the scene as it stands, without running a frame.
    Bitmap Capture();

    /// Runs frames in the window, at the target rate, until the player or the game quits.
    void Run();

private:
    void DrawToWindow();
    std::chrono::nanoseconds FramePeriod() const;

    std::unique_ptr<DesktopWindow> _window;
    std::unique_ptr<GraphicsDevice> _device;
    Runtime _runtime;
};

} // namespace Engine
