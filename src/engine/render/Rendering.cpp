/*
 * Turns the enabled renderers into draw lists, and those into a frame. `Order` must run first,
 * since it sorts the renderers once for all cameras and `Gather` walks that result for each
 * camera. Every camera has a list of its own that outlives the frame, so `Gather` can keep its
 * unchanged beginning and redraw only the rest. The overlays go into a separate batcher after the
 * cameras, and `FinishList` adds each finished list to the statistics.
 */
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
        // An effect that is disabled or has no material is passed over; the others apply in the
        // order of the camera's components.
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
    // `FinishList` only adds to these, so they start from zero each frame.
    _statistics = {};
    Camera::All(_cameras);
    // The reference turns false once its camera is gone, and the list kept for it goes too.
    std::erase_if(_lists, [](const auto& list) { return !list->camera; });
    Order();
    const bool multisampled = std::ranges::any_of(_cameras, &Camera::AllowMultisampling);
    device.BeginFrame(
        {Platform::Current().Screen.Size, multisampled ? _multisampleCount : 0, offscreen, Time::UnscaledElapsed()});
    // When the first camera clears nothing itself, or there is no camera, this gives the frame a
    // defined start.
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

// Takes the same steps as `Draw`, so it also advances the ordering, refills the cameras' lists and
// runs the overlay handlers. A `Draw` that follows can keep what was gathered here.
DrawStatistics Rendering::Measure() {
    _statistics = {};
    Camera::All(_cameras);
    std::erase_if(_lists, [](const auto& list) { return !list->camera; });
    Order();
    for (const Ref<Camera>& camera : _cameras) {
        Gather(*camera);
    }
    GatherOverlays();
    return _statistics;
}

void Rendering::Order() {
    // Renderers placed by the previous ordering carry this number. A new renderer carries 0, which
    // never matches, as the count starts at 1.
    const std::uint64_t last = _ordering++;
    _next.clear();
    _nextPaths.clear();
    // One slot for each old place. A renderer that kept its path goes back into its slot, and the
    // slots left empty are removed before the merge.
    _kept.assign(_order.size(), Entry{nullptr, 0, 0});
    _moved.clear();
    // Without sorting groups, which is the rule, a path is the renderer's own key.
    const bool grouped = !Enabled<SortingGroup>::All().empty();
    for (const Ref<Renderer>& enabled : Enabled<Renderer>::All()) {
        // Asked once: each use of the reference would check again that the renderer is alive.
        Renderer* renderer = enabled.Get();
        if (!renderer) {
            continue;
        }
        const std::size_t first = _nextPaths.size();
        bool placed = false;
        Guarded([&] {
            if (grouped) {
                SortingGroup::AppendPath(*renderer, _nextPaths);
            } else {
                _nextPaths.push_back(renderer->GetSortKey());
            }
            placed = true;
        });
        if (!placed) {
            // A path that failed half way may have left keys behind. They are cut off, and the
            // renderer sits out this ordering.
            _nextPaths.resize(first);
            continue;
        }
        const Entry entry{renderer, first, _nextPaths.size() - first};
        const std::size_t place = renderer->_drawPlace;
        const Entry* before = renderer->_drawOrdering == last && place < _order.size() ? &_order[place] : nullptr;
        // The old entry's pointer is only compared, never followed, because that renderer may no
        // longer exist. A slot already filled sends a second entry for the same renderer to
        // `_moved`.
        if (before && before->renderer == renderer && !_kept[place].renderer && SamePath(entry, *before)) {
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
    // Nothing moved and no slot was left empty, so nobody joined, left or changed places. This has
    // to be worked out before the swap below replaces `_order`.
    _orderKept = _moved.empty() && _kept.size() == _order.size();
    // With A, B and C at orders 1, 2 and 3, changing B to 5 leaves A and C in `_kept` and B in
    // `_moved`, and the merge gives A, C, B.
    std::ranges::merge(_kept, _moved, std::back_inserter(_next), std::ranges::lexicographical_compare, pathOf, pathOf);
    for (std::size_t place = 0; place < _next.size(); ++place) {
        _next[place].renderer->_drawPlace = place;
        _next[place].renderer->_drawOrdering = _ordering;
    }
    // Both swaps belong together, since the entries hold positions in their own list of paths.
    std::swap(_order, _next);
    std::swap(_paths, _nextPaths);
}

// Reads `now` from `_nextPaths` and `before` from `_paths`, so it holds only until `Order` swaps
// them.
bool Rendering::SamePath(const Entry& now, const Entry& before) const {
    if (now.count != before.count) {
        return false;
    }
    // Without sorting groups every path is a single key.
    if (now.count == 1) {
        return _nextPaths[now.first] == _paths[before.first];
    }
    return std::ranges::equal(std::span(_nextPaths).subspan(now.first, now.count),
                              std::span(_paths).subspan(before.first, before.count));
}

bool Rendering::CameraList::Mask::operator==(const Mask& other) const {
    return mask == other.mask && transform == other.transform && sprite == other.sprite && texture == other.texture &&
           textureSize == other.textureSize;
}

Rendering::CameraList& Rendering::ListOf(const Camera& camera) {
    const auto found = std::ranges::find_if(_lists, [&](const auto& list) { return list->camera == &camera; });
    if (found != _lists.end()) {
        return **found;
    }
    // Each list is allocated on its own, so references to it stay valid when `_lists` grows.
    auto& list = *_lists.emplace_back(std::make_unique<CameraList>());
    list.camera = const_cast<Camera*>(&camera);
    return list;
}

void Rendering::MasksOf(const Camera& camera, std::vector<CameraList::Mask>& masks) const {
    masks.clear();
    for (const Ref<SpriteMask>& mask : Enabled<SpriteMask>::All()) {
        if (camera.Sees(mask->Owner().Layer())) {
            const Sprite* sprite = mask->GetSprite().get();
            const Texture* texture = sprite ? sprite->GetTexture().get() : nullptr;
            masks.push_back({mask, mask->Owner().LocalToWorld(), sprite, texture,
                             texture ? Vec2(texture->Width(), texture->Height()) : Vec2(0)});
        }
    }
}

const DrawList& Rendering::Gather(const Camera& camera) {
    CameraList& list = ListOf(camera);
    Batcher& batcher = list.batcher;
    const Mat4 worldToPixels = camera.WorldToScreenMatrix();
    const Vec2 size = camera.PixelSize();
    MasksOf(camera, _masks);
    // The list of the last frame holds, up to the first renderer that would now draw otherwise, as long as the same
    // renderers are drawn in the same order, for the same target and over the same masks.
    std::size_t kept = 0;
    std::size_t place = 0;
    // `_orderKept` compares with the ordering just before, so the list must have been gathered on
    // exactly that one. A camera that missed an ordering starts afresh.
    if (_orderKept && list.ordering + 1 == _ordering && batcher.Targets(worldToPixels, size) && _masks == list.masks) {
        for (; place < _order.size(); ++place) {
            const Renderer& renderer = *_order[place].renderer;
            bool asked = false;
            bool seen = false;
            Guarded([&] {
                seen = renderer.IsSeenBy(camera);
                asked = true;
            });
            // Without an answer nothing can be said about the rest of the list. The second loop
            // starts at this same place and asks again.
            if (!asked) {
                break;
            }
            if (!seen) {
                continue;
            }
            // The depth of masks at which this renderer would begin: as the previous kept one left
            // it, or as the sprite masks did.
            const std::uint8_t depth = kept == 0 ? list.afterMasks.maskDepth : list.drawn[kept - 1].after.maskDepth;
            // Anything that breaks the match with `drawn` ends the kept part: a renderer newly
            // seen, one that has dropped out before this one, or one that would draw differently.
            if (kept == list.drawn.size() || list.drawn[kept].renderer != &renderer ||
                !renderer.RepeatsLastDrawing(batcher, depth)) {
                break;
            }
            ++kept;
        }
        // If A, B and C were drawn and B now differs, `kept` is 1: the list goes back to where A
        // left it, and the loop below draws B and C. Renderers at the end that are no longer seen
        // are cut off in the same way.
        batcher.Rewind(kept == 0 ? list.afterMasks : list.drawn[kept - 1].after);
        list.drawn.resize(kept);
    } else {
        batcher.Begin(worldToPixels, size);
        // The masks just collected become the ones that the next frame compares with.
        std::swap(list.masks, _masks);
        for (const CameraList::Mask& mask : list.masks) {
            mask.mask->Draw(batcher);
        }
        list.afterMasks = batcher.Marked();
        list.drawn.clear();
    }
    list.ordering = _ordering;
    // Carries on from `place`, which is 0 after a fresh start and the first unmatched renderer
    // otherwise.
    for (; place < _order.size(); ++place) {
        Renderer& renderer = *_order[place].renderer;
        bool seen = false;
        Guarded([&] {
            seen = renderer.IsSeenBy(camera);
            // `seen` is set before drawing, so a renderer whose drawing fails is still recorded,
            // with the mark after whatever it had added.
            if (seen) {
                renderer.Draw(batcher, camera);
            }
        });
        if (seen) {
            list.drawn.push_back({&renderer, batcher.Marked()});
        }
    }
    return FinishList(batcher);
}

const DrawList& Rendering::GatherOverlays() {
    // The identity matrix makes the overlays' units screen pixels. This list is built anew every
    // time.
    _batcher.Begin(Mat4(1), Platform::Current().Screen.Size);
    Overlay.EmitGuarded(_batcher);
    return FinishList(_batcher);
}

const DrawList& Rendering::FinishList(Batcher& batcher) {
    const DrawList& list = batcher.End();
    _statistics.DrawCalls += static_cast<int>(list.Commands.size());
    _statistics.Vertices += static_cast<int>(list.Vertices.size());
    return list;
}

} // namespace Engine
