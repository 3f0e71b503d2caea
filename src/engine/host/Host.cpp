#include "engine/host/Host.h"

#include "engine/host/EngineInstallers.h"
#include "engine/host/WindowEvents.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildPaths.h"
#include "engine/render/Rendering.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/tasks/FrameLoop.h"

#include <malloc.h>
#include <thread>

namespace Engine {
namespace {

constexpr int DefaultFrameRate = 60;
constexpr auto PausedPeriod = std::chrono::milliseconds(50);
/// Blocks from this size up are mapped on their own, and go back to the system when freed. Left to itself, the C
/// library raises the bound to the largest block freed so far, which after the first picture is an atlas page: the
/// pages that a scene let go of then stayed in the process as holes that later pages filled only in part.
constexpr int OwnMappingBytes = 1 << 20;

} // namespace

Host::Host(Platform platform, std::unique_ptr<DesktopWindow> window)
    : _window(std::move(window)), _runtime(std::move(platform)) {
    mallopt(M_MMAP_THRESHOLD, OwnMappingBytes);
    if (_window) {
        Platform::Current().Screen.Size = _window->PixelSize();
        FrameLoop::On(Phase::Draw).Connect([this] { DrawToWindow(); });
        Application::Current().LowMemory.Connect([this] { Device().FreeIdleTextures(); });
    }
}

Host::~Host() = default;

void Host::Start(const Runtime::Installers& game, const std::vector<Path>& moreAssetRoots) {
    Runtime::Installers installers = EngineInstallers();
    installers.insert(installers.end(), game.begin(), game.end());
    std::vector<Path> roots{BuildPaths::SourceAssets, BuildPaths::GeneratedAssets};
    roots.insert(roots.end(), moreAssetRoots.begin(), moreAssetRoots.end());
    _runtime.Install(installers, roots);
}

GraphicsDevice& Host::Device() {
    if (!_window) {
        _window = std::make_unique<DesktopWindow>("", Vec2i(1), DesktopWindow::Kind::Offscreen);
    }
    if (!_device) {
        _device = std::make_unique<GraphicsDevice>();
    }
    return *_device;
}

Bitmap Host::Capture() {
    Rendering::Current().Draw(Device(), true);
    return Device().Read();
}

void Host::Run() {
    using Steady = std::chrono::steady_clock;
    const Application& application = Application::Current();
    for (Steady::time_point due = Steady::now();; std::this_thread::sleep_until(due)) {
        PumpWindowEvents(Require(_window));
        if (application.IsQuitRequested()) {
            break;
        }
        if (!application.IsPaused() || Platform::Current().RunsInBackground) {
            _runtime.RunFrame();
        }
        // A late frame is not made up for.
        due = std::max(due + FramePeriod(), Steady::now());
    }
    _runtime.Quit();
}

void Host::DrawToWindow() {
    if (!Application::Current().IsPaused()) {
        Rendering::Current().Draw(Device(), false);
        _window->Present();
    }
}

std::chrono::nanoseconds Host::FramePeriod() const {
    if (Application::Current().IsPaused()) {
        return PausedPeriod;
    }
    const auto orDefault = [](int rate) { return rate > 0 ? rate : DefaultFrameRate; };
    const int rate = std::min(orDefault(Platform::Current().TargetFrameRate), orDefault(_window->RefreshRate()));
    return std::chrono::nanoseconds(std::chrono::seconds(1)) / rate;
}

} // namespace Engine
