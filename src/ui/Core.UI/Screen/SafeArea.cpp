/*
 * Works out the usable part of the screen in pixels and fits interface rectangles to it.
 * `GetSafeArea` starts from the device's area, or an imitated one, and takes off the registered
 * strips; strips and imitated device sit in one `Shared` state behind the static methods.
 * `SafeArea` turns the result into anchors, `SafeEdge` into an offset and sometimes a scale. Both
 * ask again on update and compare with what they last applied, so a new strip or device needs no
 * notification.
 */
#include "ui/Core.UI/Screen/SafeArea.h"

#include "engine/platform/Platform.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Entity.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/WiredEvent.h"
#include "foundation/Core.Common/Constants.h"

namespace Core::UI {
namespace {

struct Strip {
    AnchorPosition position;
    float size;
};

struct Shared {
    OrderedMap<std::string, Strip> strips;
    SimDevice sim = SimDevice::None;
};

/// As fractions of the screen.
struct SimulatedArea {
    Rect portrait;
    Rect landscape;
};

/// In the order of `SimDevice`, without `None`.
constexpr std::array<SimulatedArea, 4> SimulatedAreas{{
    {{0, 102.f / 2436, 1, 2202.f / 2436}, {132.f / 2436, 63.f / 1125, 2172.f / 2436, 1062.f / 1125}},
    {{0, 102.f / 2688, 1, 2454.f / 2688}, {132.f / 2688, 63.f / 1242, 2424.f / 2688, 1179.f / 1242}},
    {{0, 0, 1, 2789.f / 2960}, {0, 0, 2789.f / 2960, 1}},
    {{0, 0, 1, 2789.f / 2960}, {171.f / 2960, 0, 2789.f / 2960, 1}},
}};

Rect DeviceArea() {
    const ScreenInfo& screen = Platform::Current().Screen;
    if (SafeArea::Sim() == SimDevice::None || !Constants::Admin()) {
        return screen.SafeArea();
    }
    // Taking one off skips `None`: `iPhoneX`, value 1, reads entry 0. The test above keeps `None`
    // from reaching this as -1.
    const SimulatedArea& area = At(SimulatedAreas, static_cast<int>(SafeArea::Sim()) - 1);
    return PartOf(Rect::FromCorners({}, screen.Size), screen.Size.y > screen.Size.x ? area.portrait : area.landscape);
}

// The y axis points up, so a strip at the top only shortens the area, while one at the bottom also
// raises its start: y 0 and height 2000 less a bottom strip of 100 become y 100 and height 1900.
// Strips on the same side add up, as each is cut from what the last one left.
Rect Without(Rect area, Strip strip) {
    switch (strip.position) {
    case AnchorPosition::TopCenter: return {area.x, area.y, area.width, area.height - strip.size};
    case AnchorPosition::BottomCenter: return {area.x, area.y + strip.size, area.width, area.height - strip.size};
    case AnchorPosition::CenterLeft: return {area.x + strip.size, area.y, area.width - strip.size, area.height};
    case AnchorPosition::CenterRight: return {area.x, area.y, area.width - strip.size, area.height};
    default: return area;
    }
}

} // namespace

void SafeArea::Describe(Fields& field) {
    field("conformX", _conformX);
    field("conformY", _conformY);
}

void SafeArea::RegisterUnsafeArea(const std::string& id, AnchorPosition position, int size) {
    PerRun<Shared>().strips.TryAdd(id, {position, static_cast<float>(size)});
}

void SafeArea::UnregisterUnsafeArea(const std::string& id) {
    PerRun<Shared>().strips.erase(id);
}

SimDevice SafeArea::Sim() {
    return PerRun<Shared>().sim;
}

void SafeArea::SetSim(SimDevice device) {
    PerRun<Shared>().sim = device;
}

Rect SafeArea::GetSafeArea() {
    Rect area = DeviceArea();
    for (const auto& [id, strip] : PerRun<Shared>().strips) {
        area = Without(area, strip);
    }
    return area;
}

void SafeArea::OnCreate() {
    if (!Owner().FindRect()) {
        Log::Error("Cannot apply safe area - no RectTransform found on {}", Owner().Name());
        Owner().Destroy();
        return;
    }
    ApplySafeArea();
}

void SafeArea::OnUpdate() {
    if (Owner().FindRect() && GetSafeArea() != _safeArea) {
        ApplySafeArea();
    }
}

void SafeArea::ApplySafeArea() {
    _safeArea = GetSafeArea();
    // At least 1 each way, so that the divisions below hold for a screen without a size.
    const Vec2 screen = glm::max(Vec2(Platform::Current().Screen.Size), Vec2(1));
    const glm::bvec2 conforms(_conformX, _conformY);
    RectTransform& panel = Owner().GetRect();
    // With a bool vector `mix` picks rather than blends: an axis that does not conform keeps
    // anchors 0 and 1. On a screen 2000 high, a safe area from 100 to 1900 gives 0.05 and 0.95.
    panel.Set(glm::mix(Vec2(0), _safeArea.Min() / screen, conforms),
              glm::mix(Vec2(1), _safeArea.Max() / screen, conforms), panel.Pivot(), {}, panel.SizeDelta());
}

void SafeEdge::Describe(Fields& field) {
    field("below", _below);
}

void SafeEdge::Apply() {
    Entity* parent = Owner().Parent();
    if (!parent || !parent->FindRect() || !Owner().FindRect()) {
        return;
    }
    RectTransform& rect = Owner().GetRect();
    const Vec2 screen = glm::max(Vec2(Platform::Current().Screen.Size), Vec2(1));
    const Rect safe = SafeArea::GetSafeArea();
    // In the parent's units, which span the screen.
    const float units = parent->GetRect().Size().y / screen.y;
    const float height = parent->GetRect().Size().y;
    Vec2 inset(safe.Min().y * units, (screen.y - safe.Max().y) * units);
    const bool middle = rect.AnchorMin().y == 0.5f && rect.AnchorMax().y == 0.5f;
    if (middle && _below && _below->FindRect()) {
        // How far the title reaches down from the parent's top.
        const Rect& title = _below->GetRect().LocalRect();
        const Vec3 foot =
            parent->InverseTransformPoint(_below->TransformPoint(Vec3(title.Center().x, title.Min().y, 0)));
        inset.y = std::max(inset.y, parent->GetRect().LocalRect().Max().y - foot.y);
    }
    // Without a `_home` the first call goes on whatever the inset is.
    if (inset == _inset && _home) {
        return;
    }
    _inset = inset;
    // Taken once, before the first shift. Every later position is counted from it, so shifts
    // replace one another instead of adding up.
    if (!_home) {
        _home = rect.AnchoredPosition();
    }
    const float anchored = (rect.AnchorMin().y + rect.AnchorMax().y) / 2;
    float shift = anchored < 0.5f ? inset.x : anchored > 0.5f ? -inset.y : 0;
    if (middle) {
        // One in the middle moves as little as keeps it inside, or is drawn smaller about its place where it cannot
        // fit, and stands in the middle of what is left.
        const float low = inset.x;
        const float high = height - inset.y;
        const float size = rect.SizeDelta().y;
        // Example with a height of 1000, insets of 100 and 200, a size of 900, a central pivot and
        // a home of 0: the room from 100 to 800 gives a scale of 7/9, the scaled rectangle spans
        // 150 to 850, and a shift of -50 brings it to 100 to 800. The test for a positive size
        // prevents a division by zero when the insets overlap.
        const float scale = size > high - low && size > 0 ? (high - low) / size : 1;
        Owner().SetLocalScale(Vec3(scale, scale, 1));
        const float bottom = height / 2 + _home->y - size * scale * rect.Pivot().y;
        const float top = bottom + size * scale;
        shift = bottom < low ? low - bottom : top > high ? high - top : 0;
    }
    rect.SetAnchoredPosition(*_home + Vec2(0, shift));
}

void SafeAreaTest::Expose(Actions& action) {
    action("ToggleSafeArea", &SafeAreaTest::ToggleSafeArea);
}

void SafeAreaTest::ToggleSafeArea() {
    // The index starts on `None`, so the first step picks `iPhoneX`, and the step after the last
    // device returns to `None`.
    _index = (_index + 1) % EnumTableOf<SimDevice>().size();
    SafeArea::SetSim(static_cast<SimDevice>(_index));
    Log::Info("Switched to sim device {} with debug key '{}'", EnumName(SafeArea::Sim()), _testKey);
}

void SafeAreaTest::OnCreate() {
    if (!Constants::Admin()) {
        Owner().Destroy();
    }
}

} // namespace Core::UI
