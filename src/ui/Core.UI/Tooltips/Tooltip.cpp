#include "ui/Core.UI/Tooltips/Tooltip.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/Raycaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "foundation/Core.Common/Extensions/EntityExtensions.h"
#include "ui/Core.UI/Layout/LayoutElementConstraint.h"
#include "ui/Core.UI/Modules/UIModuleInjector.h"
#include "ui/Core.UI/Tooltips/TooltipContent.h"

namespace Core::UI {

namespace {

/// From the target towards the bubble.
Vec2 DirectionOf(TooltipPosition position, Vec2 viewportPoint) {
    const Vec2 sideways(viewportPoint.x > 0.5f ? -1 : 1, 0);
    const Vec2 upright(0, viewportPoint.y > 0.5f ? -1 : 1);
    switch (position) {
    case TooltipPosition::Auto: return viewportPoint.x > 0.2f && viewportPoint.x < 0.8f ? upright : sideways;
    case TooltipPosition::AutoHorizontal: return sideways;
    case TooltipPosition::AutoVertical: return upright;
    case TooltipPosition::Above: return {0, 1};
    case TooltipPosition::Below: return {0, -1};
    case TooltipPosition::Left: return {-1, 0};
    case TooltipPosition::Right: return {1, 0};
    }
    throw ArgumentError("Unexpected position: {0}", EnumName(position));
}

} // namespace

void Tooltip::Describe(Fields& field) {
    field("_root", _root);
    field("_soundShow", _soundShow);
    field("_arrowLeft", _arrowLeft);
    field("_arrowTop", _arrowTop);
    field("_arrowRight", _arrowRight);
    field("_arrowBottom", _arrowBottom);
    field("_arrowOffset", _arrowOffset);
    field("_duration", _duration);
    field("_injector", _injector);
    field("_constraint", _constraint);
}

void Tooltip::Inject(Injector& in) {
    in.Optional(_audioManager);
}

void Tooltip::OnClick() {
    if (const auto model = SharedModel(); model && model->ClickCallback) {
        model->ClickCallback();
    }
}

Task<> Tooltip::OnInitialize() {
    _injector->RejectAll();
    return _injector->InjectAll(Model().Injections);
}

Task<> Tooltip::ShowInitiation(CancellationToken token) {
    ResetTransform(Owner());
    GetCanvasGroup().SetAlpha(0);
    _constraint->MaxWidth = static_cast<float>(Model().Parameters.MaxWidth);
    _constraint->MaxHeight = static_cast<float>(Model().Parameters.MaxHeight);
    Place();
    if (_audioManager) {
        _audioManager->PlaySound(_soundShow, token);
    }
    return {};
}

Task<> Tooltip::ShowCompletion(CancellationToken token) {
    Layout::Rebuild(_root->Owner());
    co_await FadeTo(1, token);
    co_await AnimateContents(&ITooltipContent::Show);
}

Task<> Tooltip::HideInitiation(CancellationToken token) {
    if (IsActiveAndEnabled() && _position) {
        co_await AnimateContents(&ITooltipContent::Hide);
        co_await FadeTo(0, token);
    }
}

Task<> Tooltip::HideCompletion(CancellationToken) {
    if (const auto model = SharedModel(); model->CloseCallback) {
        model->CloseCallback();
    }
    return {};
}

void Tooltip::OnEnable() {
    FrameLoop::On(Phase::BeforeCanvases).Connect(this, &Tooltip::KeepOnScreen);
}

void Tooltip::OnDisable() {
    FrameLoop::On(Phase::BeforeCanvases).Disconnect(this);
}

void Tooltip::OnLateUpdate() {
    if (HasModel() && Model().Parameters.UpdatePosition && Model().Parameters.Target) {
        Place();
    }
}

void Tooltip::Place() {
    const Entity& target = *Model().Parameters.Target;
    const Vec2 direction = DirectionOf(Model().Parameters.Position, GetViewportPosition(target));
    const Rect box = target.FindRect() ? target.FindRect()->WorldRect() : Rect::FromCenter(target.Position(), {});
    _position = WithZ(ConvertWorldPosition(Vec3(box.Center() + direction * box.Size() * 0.5f, 0), target, Owner()), 0);

    _slidingAxis = direction.x == 0 ? 0 : 1;
    _arrow = direction.y > 0 ? _arrowBottom : direction.y < 0 ? _arrowTop : direction.x < 0 ? _arrowRight : _arrowLeft;
    for (const Ref<Entity>& arrow : {_arrowLeft, _arrowTop, _arrowRight, _arrowBottom}) {
        arrow->SetActive(arrow == _arrow);
    }
    _root->SetPivot((Vec2(1) - direction) * 0.5f);
    _root->Owner().SetPosition(Vec2(*_position));
}

void Tooltip::KeepOnScreen() {
    if (!_position) {
        return;
    }
    const Rect area = Owner().GetRect().WorldRect();
    const Rect bubble = _root->WorldRect();
    if (area.width <= bubble.width || area.height <= bubble.height) {
        Log::Error("Cant fully contain tooltip on screen, position is not updated");
        return;
    }
    const Vec2 shift = glm::max(area.Min() - bubble.Min(), Vec2(0)) + glm::min(area.Max() - bubble.Max(), Vec2(0));
    if (shift != Vec2(0)) {
        _root->Owner().SetPosition(Vec2(_root->Owner().Position()) + shift);
    }
    KeepClearOfButtons();
    PlaceArrow();
}

std::vector<Rect> Tooltip::LiveButtonsUnder(const Rect& bubble) const {
    const Entity* target = Model().Parameters.Target.Get();
    const auto within = [](const Entity* inner, const Entity& outer) {
        for (; inner; inner = inner->Parent()) {
            if (inner == &outer) {
                return true;
            }
        }
        return false;
    };
    std::vector<Rect> under;
    for (const auto& button : Scene::Current().FindComponents<Button>()) {
        const Entity& owner = button->Owner();
        // What the bubble points at may meet its arrow.
        if (!owner.IsActiveInHierarchy() || !button->AcceptsInput() || within(&owner, Owner()) ||
            (target && (within(&owner, *target) || within(target, owner)))) {
            continue;
        }
        const RectTransform* rect = owner.FindRect();
        if (!rect) {
            continue;
        }
        const Rect shown = ScreenRectOf(*rect);
        if (!shown.Overlaps(bubble)) {
            continue;
        }
        // A button that a veil or a window lies over takes no tap, and may be covered.
        for (const RaycastHit& hit : Raycaster::CastAll(shown.Center())) {
            const Entity* reached = hit.Target.Get();
            if (!reached || within(reached, Owner())) {
                continue;
            }
            if (reached->GetComponentInParents<Button>() == button.Get()) {
                under.push_back(shown);
            }
            break;
        }
    }
    return under;
}

void Tooltip::KeepClearOfButtons() {
    const Canvas* canvas = Owner().GetComponentInParents<Canvas>();
    const Camera* camera = canvas ? canvas->GetCamera() : nullptr;
    if (!camera || !HasModel()) {
        return;
    }
    // The bubble stands off from its target along this axis of the screen, on this side of it.
    const int axis = 1 - _slidingAxis;
    const Rect area = ScreenRectOf(Owner().GetRect());
    const Rect start = ScreenRectOf(*_root);
    const float from = Vec2(camera->WorldToScreenPoint(*_position))[axis];
    const float side = start.Center()[axis] >= from ? 1.0f : -1.0f;
    Rect bubble = start;
    // Each step clears what lies under the bubble, and may meet what lies beyond; a few steps reach past a row.
    for (int step = 0; step < 4; ++step) {
        const std::vector<Rect> under = LiveButtonsUnder(bubble);
        if (under.empty()) {
            break;
        }
        float move = 0;
        for (const Rect& button : under) {
            move = std::max(move, side > 0 ? button.Max()[axis] - bubble.Min()[axis]
                                           : bubble.Max()[axis] - button.Min()[axis]);
        }
        Vec2 offset(0);
        offset[axis] = side * move;
        const Rect moved = Rect::FromCenter(bubble.Center() + offset, bubble.Size());
        // Beyond the screen it would hide itself instead: it stays where it was put.
        if (moved.Min()[axis] < area.Min()[axis] - 0.5f || moved.Max()[axis] > area.Max()[axis] + 0.5f) {
            return;
        }
        bubble = moved;
    }
    if (bubble.Center() == start.Center() || !LiveButtonsUnder(bubble).empty()) {
        return;
    }
    const Vec3 shift = canvas->ScreenToWorld(bubble.Center()) - canvas->ScreenToWorld(start.Center());
    _root->Owner().SetPosition(Vec2(_root->Owner().Position()) + Vec2(shift));
    // Off its target, an arrow would point at whatever lies between: the bubble speaks for itself instead.
    _arrow->SetActive(false);
}

void Tooltip::PlaceArrow() {
    Entity& edge = Require(_arrow->Parent());
    const float reach = std::max(edge.GetRect().Size()[_slidingAxis] / 2 - _arrowOffset, 0.0f);
    Vec2 place;
    place[_slidingAxis] = std::clamp(edge.InverseTransformPoint(*_position)[_slidingAxis], -reach, reach);
    _arrow->SetLocalPosition(place);
}

Task<> Tooltip::FadeTo(float alpha, CancellationToken token) {
    CanvasGroup& group = GetCanvasGroup();
    return Tween::Between(group.Alpha(), alpha, _duration, [&group](float now) { group.SetAlpha(now); })
        .SetEase(Ease::InOutCubic)
        .SetTarget(group)
        .Wait(std::move(token));
}

Task<> Tooltip::AnimateContents(Task<> (ITooltipContent::*animation)()) const {
    std::vector<Task<>> animations;
    for (const Ref<ITooltipContent>& content : _injector->Get<ITooltipContent>()) {
        animations.push_back((*content.*animation)());
    }
    return WhenAll(std::move(animations));
}

} // namespace Core::UI
