#include "engine/render/Rendering.h"

#include "engine/platform/Platform.h"
#include "engine/render/Enabled.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "engine/scene/Entity.h"
#include "engine/tasks/FrameLoop.h"

namespace Engine {
namespace {

void ApplyImageEffects(const Camera& camera, GraphicsDevice& device) {
    for (const auto& component : camera.Owner().Components()) {
        auto* effect = dynamic_cast<IImageEffect*>(component.get());
        if (const Material* material = effect && component->IsEnabled() ? effect->ImageMaterial() : nullptr) {
            device.Filter(*material);
        }
    }
}

} // namespace

Rendering& Rendering::Current() {
    return PerRun<Rendering>();
}

void Rendering::Draw(GraphicsDevice& device, bool offscreen) {
    _statistics = {};
    Camera::All(_cameras);
    const bool multisampled = std::ranges::any_of(_cameras, &Camera::AllowMultisampling);
    device.BeginFrame(
        {Platform::Current().Screen.Size, multisampled ? _multisampleCount : 0, offscreen, Time::UnscaledElapsed()});
    if (_cameras.empty() || !_cameras.front()->Background()) {
        device.Clear(Color::Black());
    }
    for (const Ref<Camera>& camera : _cameras) {
        if (const std::optional<Color> background = camera->Background()) {
            device.Clear(*background);
        }
        device.Draw(Gather(*camera));
        Guarded([&] { ApplyImageEffects(*camera, device); });
    }
    device.Draw(GatherOverlays());
    device.EndFrame();
}

DrawStatistics Rendering::Measure() {
    _statistics = {};
    Camera::All(_cameras);
    for (const Ref<Camera>& camera : _cameras) {
        Gather(*camera);
    }
    GatherOverlays();
    return _statistics;
}

const DrawList& Rendering::Gather(const Camera& camera) {
    _batcher.Begin(camera.WorldToScreenMatrix(), camera.PixelSize());
    for (const Ref<SpriteMask>& mask : Enabled<SpriteMask>::All()) {
        if (camera.Sees(mask->Owner().Layer())) {
            mask->Draw(_batcher);
        }
    }
    Sort(camera);
    for (const Entry& entry : _entries) {
        Guarded([&] { entry.renderer->Draw(_batcher, camera); });
    }
    return FinishList();
}

const DrawList& Rendering::GatherOverlays() {
    _batcher.Begin(Mat4(1), Platform::Current().Screen.Size);
    Overlay.EmitGuarded(_batcher);
    return FinishList();
}

void Rendering::Sort(const Camera& camera) {
    _entries.clear();
    _paths.clear();
    for (const Ref<Renderer>& renderer : Enabled<Renderer>::All()) {
        Guarded([&] {
            if (renderer->IsSeenBy(camera)) {
                const std::size_t first = _paths.size();
                SortingGroup::AppendPath(*renderer, _paths);
                _entries.push_back({renderer.Get(), first, _paths.size() - first});
            }
        });
    }
    // No two paths are equal, so this needs no stable sort, which would allocate.
    std::ranges::sort(_entries, std::ranges::lexicographical_compare,
                      [&](const Entry& entry) { return std::span(_paths).subspan(entry.first, entry.count); });
}

const DrawList& Rendering::FinishList() {
    const DrawList& list = _batcher.End();
    _statistics.DrawCalls += static_cast<int>(list.Commands.size());
    _statistics.Vertices += static_cast<int>(list.Vertices.size());
    return list;
}

} // namespace Engine
