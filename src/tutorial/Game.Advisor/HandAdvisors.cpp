#include "tutorial/Game.Advisor/HandAdvisors.h"

#include "engine/canvas/Canvas.h"
#include "foundation/Core.Common/Extensions/EntityExtensions.h"

namespace Game::Advisor {

namespace {

std::string_view ClipFor(SwipeDirection direction, std::string_view down) {
    const std::array<std::string_view, 4> clips{"swap_up", down, "swap_left", "swap_right"};
    return At(clips, int(direction));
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

Task<> TapHandAdvisor::ShowInitiation(CancellationToken) {
    Place(Model());
    Owner().SetLocalScale(Vec3(Model().LeftHanded ? -1 : 1, 1, 1) * Model().Scale);
    Owner().SetLocalAngle(Model().Rotation);
    _hand->Owner().SetActive(false);
    return {};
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
