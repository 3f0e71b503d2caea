#include "ui/Core.UI/Tooltips/Tooltip.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/input/Raycaster.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "foundation/Core.Common/Extensions/EntityExtensions.h"
#include "ui/Core.UI/Layout/LayoutElementConstraint.h"
#include "ui/Core.UI/Modules/UIModuleInjector.h"
#include "ui/Core.UI/Screen/SafeArea.h"
#include "ui/Core.UI/Tooltips/LiveArea.h"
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
    field("_paper", _paper);
    field("_soundShow", _soundShow);
    field("_arrowLeft", _arrowLeft);
    field("_arrowTop", _arrowTop);
    field("_arrowRight", _arrowRight);
    field("_arrowBottom", _arrowBottom);
    field("_arrowOffset", _arrowOffset);
    field("_narrowest", _narrowest);
    field("_edge", _edge);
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
    _keepOffAreas = true;
    _overRowsThatGiveWay = false;
    TakeBackRows();
    _coveringFor.reset();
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
    TakeBackRows();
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
    TakeBackRows();
}

void Tooltip::TakeBackRows() {
    for (const Ref<GivesWay>& row : std::exchange(_givenWay, {})) {
        if (const auto alive = row.Lock()) {
            alive->TakeBack(*this);
        }
    }
}

void Tooltip::OnLateUpdate() {
    if (HasModel() && Model().Parameters.UpdatePosition && Model().Parameters.Target) {
        _coveringFor.reset();
        Place();
    }
}

void Tooltip::Place() {
    const Vec2 viewport = GetViewportPosition(*Model().Parameters.Target);
    _natural = DirectionOf(Model().Parameters.Position, viewport);
    // Beside the target, first on the side towards the middle of the screen.
    _beside = DirectionOf(_natural.x == 0 ? TooltipPosition::AutoHorizontal : TooltipPosition::AutoVertical, viewport);
    Place(_natural);
}

void Tooltip::Place(Vec2 direction) {
    const Entity& target = *Model().Parameters.Target;
    const Rect box = target.FindRect() ? target.FindRect()->WorldRect() : Rect::FromCenter(target.Position(), {});
    _position = WithZ(ConvertWorldPosition(Vec3(box.Center() + direction * box.Size() * 0.5f, 0), target, Owner()), 0);
    _tip = _position;
    _reachesBack = false;

    _slidingAxis = direction.x == 0 ? 0 : 1;
    _arrow = direction.y > 0 ? _arrowBottom : direction.y < 0 ? _arrowTop : direction.x < 0 ? _arrowRight : _arrowLeft;
    for (const Ref<Entity>& arrow : {_arrowLeft, _arrowTop, _arrowRight, _arrowBottom}) {
        arrow->SetActive(arrow == _arrow);
        if (!_arrowSize) {
            _arrowSize = arrow->GetRect().SizeDelta();
        }
        arrow->GetRect().SetSizeDelta(*_arrowSize);
    }
    _root->SetPivot((Vec2(1) - direction) * 0.5f);
    _root->Owner().SetPosition(Vec2(*_position));
}

Rect Tooltip::Room() const {
    const Rect screen = ScreenRectOf(Owner().GetRect());
    const Rect safe = SafeArea::GetSafeArea();
    const Vec2 low = glm::max(screen.Min(), safe.Min());
    return Rect::FromCorners(low, glm::max(glm::min(screen.Max(), safe.Max()), low));
}

Rect Tooltip::ForTheBubble(const Rect& room) const {
    if (!_paper) {
        return room;
    }
    const Rect root = ScreenRectOf(*_root);
    const Rect paper = ScreenRectOf(*_paper);
    const float units = _root->LocalRect().width;
    const float edge = units > 0 ? _edge * root.width / units : 0;
    Vec2 low = glm::max(paper.Min() - root.Min() - edge, Vec2(0));
    Vec2 high = glm::max(root.Max() - paper.Max() - edge, Vec2(0));
    // The margin on the arrow's edge holds the arrow.
    if (_arrow == _arrowLeft) {
        low.x = 0;
    } else if (_arrow == _arrowRight) {
        high.x = 0;
    } else if (_arrow == _arrowBottom) {
        low.y = 0;
    } else if (_arrow == _arrowTop) {
        high.y = 0;
    }
    return Rect::FromCorners(room.Min() - low, room.Max() + high);
}

Rect Tooltip::Fullest(const Entity& button) {
    Rect shown = ScreenRectOf(Require(button.FindRect()));
    const auto animator = button.GetComponent<Animator>();
    if (!animator) {
        return shown;
    }
    for (const auto& [path, largest] : animator->LoopedScales()) {
        const Entity* part = path.empty() ? &button : button.Find(path);
        const RectTransform* rect = part ? part->FindRect() : nullptr;
        const Vec2 now(part ? Vec2(part->LocalScale()) : Vec2(0));
        if (!rect || now.x == 0 || now.y == 0) {
            continue;
        }
        const Rect drawn = ScreenRectOf(*rect);
        shown = shown.Union(Rect::FromCenter(drawn.Center(), drawn.Size() * glm::abs(largest / now)));
    }
    return shown;
}

void Tooltip::KeepOnScreen() {
    if (!_position) {
        return;
    }
    const Canvas* canvas = Owner().GetComponentInParents<Canvas>();
    Rect area = Owner().GetRect().WorldRect();
    if (canvas && canvas->GetCamera()) {
        const Rect room = ForTheBubble(Room());
        const Vec2 low(canvas->ScreenToWorld(room.Min()));
        const Vec2 high(canvas->ScreenToWorld(room.Max()));
        area = Rect::FromCorners(glm::min(low, high), glm::max(low, high));
    }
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

std::vector<Rect> Tooltip::LivePartsUnder(const Rect& bubble) const {
    const Entity* target = Model().Parameters.Target.Get();
    const Entity* subject = Model().Parameters.Subject.Get();
    const auto within = [](const Entity* inner, const Entity& outer) {
        for (; inner; inner = inner->Parent()) {
            if (inner == &outer) {
                return true;
            }
        }
        return false;
    };
    // What the bubble draws of itself there: its paper, and its arrow in the margin towards the target, where it
    // comes nearest to the target's middle. An arrow that reaches back is kept on a free way apart.
    const Rect root = ScreenRectOf(*_root);
    const Rect paper = _paper ? ScreenRectOf(*_paper) : root;
    const Rect drawn =
        Rect::FromCorners(bubble.Min() + (paper.Min() - root.Min()), bubble.Max() - (root.Max() - paper.Max()));
    std::optional<Rect> arrow;
    const Canvas* canvas = Owner().GetComponentInParents<Canvas>();
    if (_tip && _arrow && _arrow->IsActiveSelf() && canvas && canvas->GetCamera() && !_reachesBack) {
        const int axis = _slidingAxis;
        const int standing = 1 - axis;
        const Vec2 tip(canvas->GetCamera()->WorldToScreenPoint(*_tip));
        const float units = _root->LocalRect().Size()[axis];
        const float pixels = units > 0 ? bubble.Size()[axis] / units : 0;
        const float half = _arrowSize ? _arrowSize->x / 2 * pixels : 0;
        const float reach = ArrowReach(bubble);
        const float along = std::clamp(tip[axis], bubble.Center()[axis] - reach, bubble.Center()[axis] + reach);
        Vec2 from;
        Vec2 to;
        from[axis] = along - half;
        to[axis] = along + half;
        const bool low = tip[standing] <= bubble.Center()[standing];
        from[standing] = low ? bubble.Min()[standing] : drawn.Max()[standing];
        to[standing] = low ? drawn.Min()[standing] : bubble.Max()[standing];
        arrow = Rect::FromCorners(glm::min(from, to), glm::max(from, to));
    }
    const auto drawnOver = [&](const Rect& part) { return part.Overlaps(drawn) || (arrow && part.Overlaps(*arrow)); };
    std::vector<Rect> under;
    for (const auto& button : Scene::Current().FindComponents<Button>()) {
        const Entity& owner = button->Owner();
        // What the bubble points at may meet its arrow, and what it speaks of may lie under it.
        if (!owner.IsActiveInHierarchy() || !button->AcceptsInput() || within(&owner, Owner()) ||
            (_overRowsThatGiveWay && owner.GetComponentInParents<GivesWay>()) ||
            (target && (within(&owner, *target) || within(target, owner))) || (subject && within(&owner, *subject))) {
            continue;
        }
        if (!owner.FindRect()) {
            continue;
        }
        // What the bubble draws, but for an edge that it only touches, as one along the target's row; and the button
        // as large as it swells.
        const Rect shown = Fullest(owner);
        if (!drawnOver(shown)) {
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
    // What the player reads there, as he does a button's face; a window shown closes the tooltip.
    for (const auto& part : Scene::Current().FindComponents<KeptInSight>()) {
        const Entity& owner = part->Owner();
        const RectTransform* rect = owner.FindRect();
        if (!rect || !owner.IsActiveInHierarchy() || within(&owner, Owner())) {
            continue;
        }
        const Rect shown = ScreenRectOf(*rect);
        if (drawnOver(shown)) {
            under.push_back(shown);
        }
    }
    // Where the paper lies over a live area that no interface covers there, a drag would reach it.
    for (const auto& area : Scene::Current().FindComponents<LiveArea>()) {
        if (!_keepOffAreas || !area->Owner().IsActiveInHierarchy() || !area->OnScreen) {
            continue;
        }
        for (const Rect& part : area->OnScreen()) {
            if (!drawnOver(part)) {
                continue;
            }
            const Rect over = part.Overlaps(drawn) ? drawn : *arrow;
            const Rect overlap = Rect::FromCorners(glm::max(part.Min(), over.Min()), glm::min(part.Max(), over.Max()));
            // As the level's input has it, the tooltip aside.
            if (!InterfaceTakesTouchAt(overlap.Center(), &Owner())) {
                under.push_back(part);
            }
        }
    }
    return under;
}

void Tooltip::KeepClearOfButtons() {
    const Canvas* canvas = Owner().GetComponentInParents<Canvas>();
    const Camera* camera = canvas ? canvas->GetCamera() : nullptr;
    if (!camera || !HasModel() || LivePartsUnder(ScreenRectOf(*_root)).empty()) {
        return;
    }
    // Where no clear place was found, none is until its target moves, the screen turns or the bubble changes: it is not
    // sought each frame.
    const Rect target = TargetOnScreen(*camera);
    const Rect area = Room();
    const auto same = [](const Rect& one, const Rect& other) {
        return one.Min() == other.Min() && one.Max() == other.Max();
    };
    if (_coveringFor && same(_coveringFor->Target, target) && same(_coveringFor->Area, area) &&
        same(_coveringFor->Bubble, ScreenRectOf(*_root))) {
        return;
    }
    _coveringFor.reset();
    const auto moveTo = [&](const Rect& from, const Rect& to) {
        const Vec3 shift = canvas->ScreenToWorld(to.Center()) - canvas->ScreenToWorld(from.Center());
        _root->Owner().SetPosition(Vec2(_root->Owner().Position()) + Vec2(shift));
    };
    // First, on its own side of the target and then beside it, the nearest place along the target's edge where the
    // arrow still touches the target; and so again with a narrower bubble, whose lines wrap sooner; and then with a
    // wider one, up to the screen's width, whose fewer lines leave more room above and below.
    // Each try starts from the width asked for, not from where the last one left it.
    const float asked = static_cast<float>(Model().Parameters.MaxWidth);
    if (_constraint->MaxWidth != asked) {
        _constraint->MaxWidth = asked;
        Layout::Rebuild(_root->Owner());
    }
    const float width = _root->LocalRect().width;
    const float height = _root->LocalRect().height;
    const float screenWidth = ScreenRectOf(Owner().GetRect()).width;
    const float widest = Owner().GetRect().LocalRect().width * (screenWidth > 0 ? area.width / screenWidth : 1.0f) - 1;
    constexpr float step = 50;
    std::vector<float> widths = {width};
    for (float narrower = width - step; narrower >= _narrowest; narrower -= step) {
        widths.push_back(narrower);
    }
    for (float wider = width + step; wider < widest + step; wider += step) {
        widths.push_back(std::min(wider, widest));
    }
    // Last, narrower still, as long as its arrow has room to slide along its edge and it grows no taller than wide: a
    // bubble on more lines that stands by its target reads better than one stood off from it.
    const float slim = 2 * _arrowOffset + (_arrowSize ? _arrowSize->x : 0);
    std::vector<float> slimmer;
    for (float narrower = std::min(width, _narrowest) - step; narrower >= slim; narrower -= step) {
        slimmer.push_back(narrower);
    }
    // Where no place by the target is clear, the one that covers the least.
    std::optional<Covering> fewest;
    float fewestWidth = asked;
    Vec2 fewestDirection = _natural;
    const auto alongAt = [&](const std::vector<float>& tried) {
        // Once its words stand on as few lines as they can, a wider limit changes nothing.
        const float now = _root->LocalRect().width;
        bool fits = _constraint->MaxWidth <= 0 || now < _constraint->MaxWidth - 1;
        for (const float limit : tried) {
            if (limit > now && fits) {
                break;
            }
            if (limit != now) {
                _constraint->MaxWidth = limit;
                Layout::Rebuild(_root->Owner());
                fits = _root->LocalRect().width < limit - 1;
            }
            // Narrower than the asked limit, no taller than wide: a column of single words reads worse than a bubble
            // a little way off.
            if (limit < _narrowest && _root->LocalRect().height > _root->LocalRect().width) {
                break;
            }
            for (const Vec2& direction : {_natural, _beside, -_beside, -_natural}) {
                Place(direction);
                const Rect placed = ScreenRectOf(*_root);
                Covering here;
                if (const std::optional<Rect> along = AlongTheTarget(*camera, area, placed, here)) {
                    moveTo(placed, *along);
                    return true;
                }
                // Narrower and no taller, it squeezes what it holds, such as a row of pictures, instead of wrapping.
                const bool whole =
                    _root->LocalRect().width >= width - 0.5f || _root->LocalRect().height > height + 0.5f;
                if (here.Bubble && whole && (!fewest || here.Area < fewest->Area)) {
                    fewest = here;
                    fewestWidth = _constraint->MaxWidth;
                    fewestDirection = direction;
                }
            }
        }
        return false;
    };
    if (alongAt(widths) || alongAt(slimmer)) {
        return;
    }
    // Where none is clear of a row that can give way, such as the live offers under the district's header, the bubble
    // stands by its target over that row, and the row steps aside while it shows.
    if (!_overRowsThatGiveWay) {
        _overRowsThatGiveWay = true;
        if (_constraint->MaxWidth != asked) {
            _constraint->MaxWidth = asked;
            Layout::Rebuild(_root->Owner());
        }
        if (alongAt(widths) || alongAt(slimmer)) {
            const Rect bubble = ScreenRectOf(*_root);
            for (const auto& row : Scene::Current().FindComponents<GivesWay>()) {
                const RectTransform* rect = row->Owner().FindRect();
                if (rect && row->Owner().IsActiveInHierarchy() && ScreenRectOf(*rect).Overlaps(bubble)) {
                    row->GiveWayTo(*this);
                    _givenWay.push_back(row);
                }
            }
            return;
        }
        _overRowsThatGiveWay = false;
    }
    // Where no place by its target keeps off a live area as well, it keeps off buttons alone, on as few lines as it
    // can so that it covers the least; stood off instead, it would lose its target for a wide area.
    if (_keepOffAreas) {
        _keepOffAreas = false;
        _constraint->MaxWidth = widest;
        Layout::Rebuild(_root->Owner());
        if (alongAt({_root->LocalRect().width})) {
            return;
        }
    }
    if (_constraint->MaxWidth != asked) {
        _constraint->MaxWidth = asked;
        Layout::Rebuild(_root->Owner());
    }
    Place(_natural);
    const Rect start = ScreenRectOf(*_root);
    const Rect bubble = InView(ForTheBubble(area), start);
    // Stood off from its target, its arrow reaches back to it over a short free way; where there is none, a bubble
    // without its target's arrow would belong to nothing, so it stays by its target where it covers the least.
    const std::optional<Rect> off = OffTheTarget(area, bubble);
    const std::optional<Vec2> tip = off ? FreeWayBack(*camera, *off) : std::nullopt;
    if (!tip) {
        if (!fewest) {
            moveTo(start, bubble);
        } else {
            _constraint->MaxWidth = fewestWidth;
            Layout::Rebuild(_root->Owner());
            Place(fewestDirection);
            moveTo(ScreenRectOf(*_root), *fewest->Bubble);
        }
        _coveringFor = Covered{target, area, ScreenRectOf(*_root)};
        return;
    }
    moveTo(start, *off);
    _tip = WithZ(canvas->ScreenToWorld(*tip), 0);
    _reachesBack = true;
}

Rect Tooltip::InView(const Rect& area, const Rect& bubble) {
    const Vec2 shift = glm::max(area.Min() - bubble.Min(), Vec2(0)) + glm::min(area.Max() - bubble.Max(), Vec2(0));
    return Rect::FromCenter(bubble.Center() + shift, bubble.Size());
}

float Tooltip::ArrowReach(const Rect& bubble) const {
    const float units = _root->LocalRect().Size()[_slidingAxis];
    const float pixels = units > 0 ? bubble.Size()[_slidingAxis] / units : 0;
    return std::max(bubble.Size()[_slidingAxis] / 2 - _arrowOffset * pixels, 0.0f);
}

Rect Tooltip::TargetOnScreen(const Camera&) const {
    const Entity& target = *Model().Parameters.Target;
    if (const RectTransform* rect = target.FindRect()) {
        return ScreenRectOf(*rect);
    }
    // A point, such as one in the city, is shown by the camera that draws it, not by the tooltip's.
    return Rect::FromCenter(Vec2(GetCamera(target).WorldToScreenPoint(target.Position())), {});
}

std::optional<Rect> Tooltip::AlongTheTarget(const Camera& camera, const Rect& room, const Rect& placed,
                                            Covering& least) const {
    const Rect area = ForTheBubble(room);
    const int axis = _slidingAxis;
    const Rect target = TargetOnScreen(camera);
    const Rect start = InView(area, placed);
    // Off the screen along its standing axis, it cannot slide into sight.
    const int standing = 1 - axis;
    if (start.Min()[standing] < placed.Min()[standing] - 0.5f ||
        start.Max()[standing] > placed.Max()[standing] + 0.5f) {
        return std::nullopt;
    }
    const float reach = ArrowReach(placed);
    const float half = placed.Size()[axis] / 2;
    const float low = std::max(target.Min()[axis] - reach, area.Min()[axis] + half);
    const float high = std::min(target.Max()[axis] + reach, area.Max()[axis] - half);
    if (low > high) {
        return std::nullopt;
    }
    const auto at = [&](float centre) {
        Vec2 middle = start.Center();
        middle[axis] = std::clamp(centre, low, high);
        return Rect::FromCenter(middle, placed.Size());
    };
    // The ends of the way and each place just past a button that stands in it.
    std::vector<float> places = {start.Center()[axis], low, high};
    for (const Rect& button : LivePartsUnder(Rect::FromCorners(at(low).Min(), at(high).Max()))) {
        places.push_back(button.Min()[axis] - half - 1);
        places.push_back(button.Max()[axis] + half + 1);
    }
    std::optional<Rect> best;
    for (const float place : places) {
        const Rect bubble = at(place);
        const std::vector<Rect> under = LivePartsUnder(bubble);
        if (under.empty() && (!best || std::abs(bubble.Center()[axis] - start.Center()[axis]) <
                                           std::abs(best->Center()[axis] - start.Center()[axis]))) {
            best = bubble;
        }
        float covered = 0;
        for (const Rect& part : under) {
            const Vec2 size =
                glm::max(glm::min(part.Max(), bubble.Max()) - glm::max(part.Min(), bubble.Min()), Vec2(0));
            covered += size.x * size.y;
        }
        if (!under.empty() && (!least.Bubble || covered < least.Area)) {
            least = {covered, bubble};
        }
    }
    return best;
}

std::optional<Rect> Tooltip::OffTheTarget(const Rect& room, const Rect& start) const {
    const Rect area = ForTheBubble(room);
    // The bubble stands off from its target along this axis of the screen, on this side of it.
    const int axis = 1 - _slidingAxis;
    const Canvas* canvas = Owner().GetComponentInParents<Canvas>();
    const float from = Vec2(canvas->GetCamera()->WorldToScreenPoint(*_position))[axis];
    const float side = start.Center()[axis] >= from ? 1.0f : -1.0f;
    Rect bubble = start;
    // Each step clears what lies under the bubble, and may meet what lies beyond; a few steps reach past a row.
    for (int step = 0; step < 4; ++step) {
        const std::vector<Rect> under = LivePartsUnder(bubble);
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
            return std::nullopt;
        }
        bubble = moved;
    }
    if (bubble.Center() == start.Center() || !LivePartsUnder(bubble).empty()) {
        return std::nullopt;
    }
    return bubble;
}

std::optional<Vec2> Tooltip::FreeWayBack(const Camera& camera, const Rect& bubble) const {
    const int axis = _slidingAxis;
    const int standing = 1 - axis;
    const Rect target = TargetOnScreen(camera);
    const float edge = Vec2(camera.WorldToScreenPoint(*_position))[standing];
    const float near = bubble.Center()[standing] >= edge ? bubble.Min()[standing] : bubble.Max()[standing];
    const float units = _root->LocalRect().Size()[axis];
    const float pixels = units > 0 ? bubble.Size()[axis] / units : 0;
    const float half = _arrowSize ? _arrowSize->x / 2 * pixels : 0;
    const float reach = ArrowReach(bubble);
    // A target narrower than the arrow, or a point, takes its tip in its middle.
    const float inset = std::min(half, target.Size()[axis] / 2);
    const float low = std::max(target.Min()[axis] + inset, bubble.Center()[axis] - reach);
    const float high = std::min(target.Max()[axis] - inset, bubble.Center()[axis] + reach);
    // It grows by no more than its own length: further off, the bubble reads as belonging to what lies between.
    const float length = _arrowSize ? _arrowSize->y * pixels : 0;
    if (low > high || std::abs(near - edge) > length) {
        return std::nullopt;
    }
    // From the target's middle outwards, the first line of the arrow's width that crosses no button.
    const float middle = std::clamp(target.Center()[axis], low, high);
    constexpr int steps = 16;
    std::optional<Vec2> best;
    for (int step = 0; step <= steps; ++step) {
        const float place = low + (high - low) * float(step) / float(steps);
        Vec2 from;
        from[axis] = place - half;
        from[standing] = edge;
        Vec2 to;
        to[axis] = place + half;
        to[standing] = near;
        if (LivePartsUnder(Rect::FromCorners(glm::min(from, to), glm::max(from, to))).empty() &&
            (!best || std::abs(place - middle) < std::abs((*best)[axis] - middle))) {
            Vec2 tip;
            tip[axis] = place;
            tip[standing] = edge;
            best = tip;
        }
    }
    return best;
}

void Tooltip::PlaceArrow() {
    Entity& edge = Require(_arrow->Parent());
    const float reach = std::max(edge.GetRect().Size()[_slidingAxis] / 2 - _arrowOffset, 0.0f);
    const Vec2 tip(edge.InverseTransformPoint(*_tip));
    Vec2 place;
    place[_slidingAxis] = std::clamp(tip[_slidingAxis], -reach, reach);
    // An arrow that reaches back to a target stood off from grows by the way between.
    const float between = std::abs(tip[1 - _slidingAxis]);
    place[1 - _slidingAxis] = _reachesBack ? tip[1 - _slidingAxis] : 0.0f;
    _arrow->SetLocalPosition(place);
    if (_arrowSize) {
        _arrow->GetRect().SetSizeDelta({_arrowSize->x, _arrowSize->y + (_reachesBack ? between : 0.0f)});
    }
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
