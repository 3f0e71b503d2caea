#include "tutorial/Game.Advisor/HandAdvisors.h"

#include "engine/canvas/Canvas.h"
#include "foundation/Core.Common/Extensions/EntityExtensions.h"
#include "ui/Core.UI/Screen/SafeArea.h"

namespace Game::Advisor {

namespace {

std::string_view ClipFor(SwipeDirection direction, std::string_view down) {
    const std::array<std::string_view, 4> clips{"swap_up", down, "swap_left", "swap_right"};
    return At(clips, int(direction));
}

/// How far a rectangle runs past the edges of another, added up over its four sides.
float Overrun(const Rect& inner, const Rect& outer) {
    const Vec2 below = glm::max(outer.Min() - inner.Min(), Vec2(0));
    const Vec2 above = glm::max(inner.Max() - outer.Max(), Vec2(0));
    return below.x + below.y + above.x + above.y;
}

} // namespace

void HandAdvisor::Describe(Fields& field) {
    field("_hand", _hand);
}

void HandAdvisor::Place(const HandAdvisorModel& model) {
    SetLayer(Owner(), int(model.Layer()), true);
    Canvas& canvas = Owner().GetOrAddComponent<Canvas>();
    canvas.SetOverrideSorting(model.OverrideSorting);
    if (model.OverrideSorting && !model.SortingLayer.empty()) {
        canvas.SetSortingLayer(model.SortingLayer);
    }
    canvas.SetSortingOrder(model.SortingOrder);
    Owner().SetPosition(Require(model.Target).Position());
}

void HandAdvisor::Play(std::string_view clip) {
    _hand->ClearTracks();
    _hand->ResetToSetupPose();
    _hand->Play(0, clip, true);
}

void TapHandAdvisor::Describe(Fields& field) {
    field("_glove", _glove);
    Super::Describe(field);
}

Task<> TapHandAdvisor::ShowInitiation(CancellationToken) {
    Place(Model());
    Owner().SetLocalScale(Vec3(Model().LeftHanded ? -1 : 1, 1, 1) * Model().Scale);
    Owner().SetLocalAngle(Model().Rotation);
    KeepInsideSafeArea();
    _hand->Owner().SetActive(false);
    return {};
}

void TapHandAdvisor::KeepInsideSafeArea() {
    if (!_glove) {
        return;
    }
    const Rect safe = UI::SafeArea::GetSafeArea();
    const Vec3 asked = Owner().LocalScale();
    // The hand that was asked for first, then mirrored across, then turned up, then both; where none fits whole, the
    // one that runs out the least.
    std::optional<std::pair<float, Vec3>> best;
    for (const Vec3& turn : {Vec3(1, 1, 1), Vec3(-1, 1, 1), Vec3(1, -1, 1), Vec3(-1, -1, 1)}) {
        Owner().SetLocalScale(asked * turn);
        const float overrun = Overrun(Reach(), safe);
        if (overrun <= 0) {
            return;
        }
        if (!best || overrun < best->first) {
            best = {overrun, asked * turn};
        }
    }
    Owner().SetLocalScale(best->second);
}

Rect TapHandAdvisor::Reach() {
    constexpr int Samples = 12;
    _hand->ClearTracks();
    _hand->ResetToSetupPose();
    const auto tap = _hand->Play(0, "tap", false);
    Rect reach = ScreenRectOf(*_glove);
    for (int sample = 0; sample < Samples; ++sample) {
        _hand->Advance(tap->Length / Samples);
        reach = reach.Union(ScreenRectOf(*_glove));
    }
    _hand->ClearTracks();
    _hand->ResetToSetupPose();
    return reach;
}

Task<> TapHandAdvisor::ShowCompletion(CancellationToken token) {
    Play("tap");
    co_await NextFrame(token);
    _hand->Owner().SetActive(true);
}

Task<> SwipeHandAdvisor::ShowInitiation(CancellationToken) {
    Place(Model());
    Owner().SetLocalScale(Vec3(Model().LeftHanded ? -1 : 1, 1, 1));
    Play(ClipFor(Model().Direction, "swap_down_long"));
    return {};
}

void ReplayHandAdvisor::Describe(Fields& field) {
    field("_animationTime", _animationTime);
    Super::Describe(field);
}

Task<> ReplayHandAdvisor::ShowCompletion(CancellationToken) {
    HideLater(UntypedModel()).Forget();
    return {};
}

Task<> ReplayHandAdvisor::HideLater(std::shared_ptr<UI::UIModel> model) {
    co_await Delay(_animationTime);
    // By now the pool may have given this hand to someone else.
    if (UntypedModel() == model) {
        Hide().Forget();
    }
}

Task<> ReplayTapHandAdvisor::ShowInitiation(CancellationToken) {
    Place(Model());
    Play("tap");
    return {};
}

Task<> ReplaySwipeHandAdvisor::ShowInitiation(CancellationToken) {
    Place(Model());
    Play(ClipFor(Model().Direction, "swap_down"));
    return {};
}

} // namespace Game::Advisor
