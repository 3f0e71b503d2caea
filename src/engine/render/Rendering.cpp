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
    Order();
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
    Order();
    for (const Ref<Camera>& camera : _cameras) {
        Gather(*camera);
    }
    GatherOverlays();
    return _statistics;
}

void Rendering::Order() {
    const std::uint64_t last = _ordering++;
    _next.clear();
    _nextPaths.clear();
    _kept.assign(_order.size(), Entry{nullptr, 0, 0});
    _moved.clear();
    for (const Ref<Renderer>& renderer : Enabled<Renderer>::All()) {
        const std::size_t first = _nextPaths.size();
        bool placed = false;
        Guarded([&] {
            SortingGroup::AppendPath(*renderer, _nextPaths);
            placed = true;
        });
        if (!placed) {
            _nextPaths.resize(first);
            continue;
        }
        const Entry entry{renderer.Get(), first, _nextPaths.size() - first};
        const auto path = std::span(_nextPaths).subspan(first, entry.count);
        const std::size_t place = renderer->_drawPlace;
        const Entry* before = renderer->_drawOrdering == last && place < _order.size() ? &_order[place] : nullptr;
        if (before && before->renderer == renderer.Get() && !_kept[place].renderer &&
            std::ranges::equal(path, std::span(_paths).subspan(before->first, before->count))) {
            _kept[place] = entry;
        } else {
            _moved.push_back(entry);
        }
    }
    // No two paths are equal, so neither sort needs to be stable, which would allocate; and those that kept their
    // paths are still in order among themselves.
    const auto pathOf = [&](const Entry& entry) { return std::span(_nextPaths).subspan(entry.first, entry.count); };
    std::ranges::sort(_moved, std::ranges::lexicographical_compare, pathOf);
    std::erase_if(_kept, [](const Entry& entry) { return !entry.renderer; });
    std::ranges::merge(_kept, _moved, std::back_inserter(_next), std::ranges::lexicographical_compare, pathOf, pathOf);
    for (std::size_t place = 0; place < _next.size(); ++place) {
        _next[place].renderer->_drawPlace = place;
        _next[place].renderer->_drawOrdering = _ordering;
    }
    std::swap(_order, _next);
    std::swap(_paths, _nextPaths);
}

const DrawList& Rendering::Gather(const Camera& camera) {
    _batcher.Begin(camera.WorldToScreenMatrix(), camera.PixelSize());
    for (const Ref<SpriteMask>& mask : Enabled<SpriteMask>::All()) {
        if (camera.Sees(mask->Owner().Layer())) {
            mask->Draw(_batcher);
        }
    }
    for (const Entry& entry : _order) {
        Guarded([&] {
            if (entry.renderer->IsSeenBy(camera)) {
                entry.renderer->Draw(_batcher, camera);
            }
        });
    }
    return FinishList();
}

const DrawList& Rendering::GatherOverlays() {
    _batcher.Begin(Mat4(1), Platform::Current().Screen.Size);
    Overlay.EmitGuarded(_batcher);
    return FinishList();
}

const DrawList& Rendering::FinishList() {
    const DrawList& list = _batcher.End();
    _statistics.DrawCalls += static_cast<int>(list.Commands.size());
    _statistics.Vertices += static_cast<int>(list.Vertices.size());
    return list;
}

} // namespace Engine
