#include "tutorial/Game.Advisor/HandAdvisors.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/input/Raycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "foundation/Core.Common/Extensions/EntityExtensions.h"
#include "ui/Core.UI/Screen/SafeArea.h"
#include "ui/Core.UI/Veils/UIVeil.h"
#include "ui/Core.UI/Windows/Window.h"

#include <map>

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

bool Within(const Entity* inner, const Entity& outer) {
    for (; inner; inner = inner->Parent()) {
        if (inner == &outer) {
            return true;
        }
    }
    return false;
}

/// The opacity beyond which a veil, once shown, dims what it covers so that it no longer looks usable.
constexpr float DimmingVeil = 0.5f;

/// Of the target's size on each side: how near its edge the fingertip may come as the hand makes room.
constexpr float TargetMargin = 0.12f;

struct ButtonsInSight {
    /// In screen pixels, the buttons that could take a tap, but for those at the fingertip.
    std::vector<Rect> Others;
    /// The least of those at the fingertip: what the hand points at.
    std::optional<Rect> Target;
    /// Around the ink of the target's words, which the player reads to know where the tap takes him, and of the words
    /// of the window that it stands on, which tell him what the tap does.
    std::vector<Rect> Words;
};

/// From an entity's own space to screen pixels, by way of the camera of its canvas.
Mat4 ToScreen(const Entity& entity) {
    const Canvas* canvas = entity.GetComponentInParents<Canvas>();
    const Camera* camera = canvas ? canvas->GetCamera() : nullptr;
    return camera ? camera->WorldToScreenMatrix() * entity.LocalToWorld() : entity.LocalToWorld();
}

/// The words that a button shows, which the player reads to know where its tap takes him.
std::vector<Label*> LabelsOf(const Button& button) {
    std::vector<Label*> labels;
    for (const auto& held : button.Owner().GetComponentsInChildren<Label>()) {
        Label& label = *held.Lock();
        const Canvas* canvas = label.Owner().GetComponentInParents<Canvas>();
        if (label.IsActiveAndEnabled() && canvas && canvas->GetCamera()) {
            labels.push_back(&label);
        }
    }
    return labels;
}

/// In screen pixels, round all that some words draw, of those that lie over a part of the screen where one is given.
void AddWords(const std::vector<Label*>& labels, std::optional<Rect> near, std::vector<Rect>& words) {
    for (Label* label : labels) {
        if (const std::optional<Rect> drawn = label->DrawnBounds()) {
            const Rect shown = BoundsOf(*drawn, ToScreen(label->Owner()));
            if (!near || near->Overlaps(shown)) {
                words.push_back(shown);
            }
        }
    }
}

/// The words of the window that a button stands on, but for the button's own: what the window asks or tells, which
/// the player reads before he taps.
std::vector<Label*> WindowWordsAround(const Button& button) {
    std::vector<Label*> labels;
    const auto window = button.Owner().GetComponentInParents<UI::Window>();
    if (!window) {
        return labels;
    }
    for (const auto& held : window->Owner().GetComponentsInChildren<Label>()) {
        Label& label = *held.Lock();
        const Canvas* canvas = label.Owner().GetComponentInParents<Canvas>();
        if (label.IsActiveAndEnabled() && !label.Text().empty() && canvas && canvas->GetCamera() &&
            !Within(&label.Owner(), button.Owner())) {
            labels.push_back(&label);
        }
    }
    return labels;
}

/// Whether a button could take a tap, but for one of the hand's own. One that waits for the screen to settle before it
/// takes taps looks as usable all the same.
bool Counts(const Button& button, const Entity& hand) {
    return button.Owner().FindRect() && button.IsActiveAndEnabled() && button.IsInteractable() &&
           !Within(&button.Owner(), hand);
}

/// The button that a hand whose fingertip is at a screen point points at: the one that a tap there reaches, as the
/// event system finds it, and so the one whose words the player reads there, not one that a window in front hides.
/// Where what is in front there is a veil, which takes taps round a window or a lesson's card, or takes none (a window
/// still fading out), the least of the buttons there.
const Button* TargetAt(const Entity& hand, Vec2 point) {
    const std::vector<RaycastHit> hits = Raycaster::CastAll(point);
    const Entity* hit = hits.empty() ? nullptr : hits.front().Target.Get();
    const Button* tapped = hit ? hit->GetComponentInParents<Button>() : nullptr;
    if (tapped && Counts(*tapped, hand) && !tapped->Owner().GetComponent<UI::UIVeil>()) {
        return tapped;
    }
    const Button* least = nullptr;
    float leastArea = std::numeric_limits<float>::max();
    for (const auto& button : Scene::Current().FindComponents<Button>()) {
        if (!Counts(*button, hand)) {
            continue;
        }
        const Rect shown = ScreenRectOf(*button->Owner().FindRect());
        if (shown.Contains(point) && shown.width * shown.height < leastArea) {
            least = button.Get();
            leastArea = shown.width * shown.height;
        }
    }
    return least;
}

/// Where a player sees a button, looked at in spots a dozen pixels apart: those where what is in front is the button,
/// or what it is drawn on, or a veil that leaves it clear, or a graphic that takes taps but draws nothing, such as a
/// lesson's touch zone, or nothing. A lesson's veil may take the taps of what it lies over, and be clear, or still
/// fading in as the hand comes: what lies under it looks as usable as ever, unless the veil is one that dims what it
/// covers once shown. Where pictures or words lie in front, such as a window's panel, or a veil that dims, the button
/// does not look usable, and a hand may lie over it there. Round the spots where it is seen; none where it is hidden
/// all over. Only the part of the button that lies over a given part of the screen is looked at.
bool SeenAt(const Button& button, Vec2 spot) {
    const std::vector<RaycastHit> hits = Raycaster::CastAll(spot);
    const Entity* hit = hits.empty() ? nullptr : hits.front().Target.Get();
    // A graphic of no kind of its own takes taps and draws nothing.
    const auto graphic = hit ? hit->GetComponent<Graphic>() : nullptr;
    const auto veil = hit ? hit->GetComponentInParents<UI::UIVeil>() : nullptr;
    return !hit || Within(hit, button.Owner()) || Within(&button.Owner(), *hit) ||
           (veil && veil->GetColor().a <= DimmingVeil) || (graphic && &graphic->GetType() == &TypeOf<Graphic>());
}

std::optional<Rect> InSight(const Button& button, Rect shown, const Rect& near) {
    if (!shown.Overlaps(near)) {
        return {};
    }
    shown = shown.Intersection(near);
    const auto seenAt = [&](Vec2 spot) { return SeenAt(button, spot); };
    constexpr float Apart = 12;
    const Vec2i count = glm::max(Vec2i(glm::ceil(shown.Size() / Apart)), Vec2i(1));
    const Vec2 cell = shown.Size() / Vec2(count);
    std::optional<Rect> seen;
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Vec2 corner = shown.Min() + cell * Vec2(column, row);
            if (seenAt(corner + cell * 0.5f)) {
                const Rect part = Rect::FromCorners(corner, corner + cell);
                seen = seen ? seen->Union(part) : part;
            }
        }
    }
    return seen;
}

/// The buttons that a hand at a fingertip keeps in sight, and the words, of those that lie over a part of the screen,
/// and what it points at there.
ButtonsInSight SeenButtons(const Entity& hand, Vec2 fingertip, const Rect& near) {
    ButtonsInSight seen;
    const Button* target = TargetAt(hand, fingertip);
    if (target) {
        AddWords(WindowWordsAround(*target), near, seen.Words);
    }
    for (const auto& button : Scene::Current().FindComponents<Button>()) {
        const RectTransform* rect = button->Owner().FindRect();
        if (!Counts(*button, hand)) {
            continue;
        }
        const Rect shown = ScreenRectOf(*rect);
        if (button.Get() == target) {
            seen.Target = shown;
            AddWords(LabelsOf(*button), {}, seen.Words);
        } else if (!shown.Contains(fingertip)) {
            if (const std::optional<Rect> part = InSight(*button, shown, near)) {
                seen.Others.push_back(*part);
            }
        }
    }
    return seen;
}

/// The area of the buttons that the parts of a sweep lie over, in square pixels; where parts overlap, counted in each.
template <class Sweep>
float CoveredArea(const Sweep& reach, const std::vector<Rect>& buttons) {
    float area = 0;
    for (const Rect& button : buttons) {
        if (!reach.Bounds.Overlaps(button)) {
            continue;
        }
        for (const Rect& part : reach.Parts) {
            if (part.Overlaps(button)) {
                const Rect both = part.Intersection(button);
                area += both.width * both.height;
            }
        }
    }
    return area;
}

/// The slides of a hand's reach, the least first, that bring it to an edge of the safe area, or what it draws past one
/// of the buttons or past the words kept in sight, across, up or both, while its fingertip stays well inside its
/// target. Only standing still where there is no target.
std::vector<Vec2> Slides(const Rect& reach, const Rect& drawn, Vec2 fingertip, const ButtonsInSight& buttons,
                         const Rect& safe) {
    if (!buttons.Target) {
        return {Vec2(0)};
    }
    const Rect& target = *buttons.Target;
    const Vec2 low = target.Min() + target.Size() * TargetMargin - fingertip;
    const Vec2 high = target.Max() - target.Size() * TargetMargin - fingertip;
    std::array<std::vector<float>, 2> along;
    for (int axis = 0; axis < 2; ++axis) {
        std::vector<float> moves{0, safe.Min()[axis] - reach.Min()[axis], safe.Max()[axis] - reach.Max()[axis]};
        // And to spots all along the target, its ends among them, where a hand that points from beyond them leaves its
        // words in sight.
        constexpr int Steps = 6;
        for (int step = 0; step <= Steps; ++step) {
            moves.push_back(low[axis] + (high[axis] - low[axis]) * float(step) / float(Steps));
        }
        for (const auto* kept : {&buttons.Others, &buttons.Words}) {
            for (const Rect& button : *kept) {
                moves.insert(moves.end(),
                             {button.Max()[axis] - drawn.Min()[axis] + 1, button.Min()[axis] - drawn.Max()[axis] - 1});
            }
        }
        for (const float move : moves) {
            if (move == 0 || (move >= low[axis] && move <= high[axis])) {
                along[axis].push_back(move);
            }
        }
    }
    std::vector<Vec2> slides;
    for (const float across : along[0]) {
        for (const float up : along[1]) {
            slides.emplace_back(across, up);
        }
    }
    std::ranges::stable_sort(slides, {}, [](Vec2 slide) { return glm::length(slide); });
    return slides;
}

/// In screen pixels, how far a spot lies from the nearest of the buttons and words that a hand keeps in sight.
float RoomAround(Vec2 spot, const ButtonsInSight& buttons) {
    float room = std::numeric_limits<float>::max();
    for (const auto* kept : {&buttons.Others, &buttons.Words}) {
        for (const Rect& box : *kept) {
            const Vec2 off = glm::max(glm::abs(spot - box.Center()) - box.Size() * 0.5f, Vec2(0));
            room = std::min(room, glm::length(off));
        }
    }
    return room;
}

/// In square pixels, how much of the buttons that a player sees the parts of a sweep lie over, but for the one at the
/// fingertip: each part that lies over a button counts where the button is seen in the middle of what they share,
/// looked at once in each square of a dozen pixels, as `InSight` looks. The same measure taken again shows whether a
/// button under the hand has come into sight since.
template <class Sweep>
float SeenUnder(const Entity& hand, const Sweep& reach, Vec2 fingertip, const Button* target) {
    constexpr float Apart = 12;
    float area = 0;
    for (const auto& button : Scene::Current().FindComponents<Button>()) {
        if (button.Get() == target || !Counts(*button, hand)) {
            continue;
        }
        const Rect shown = ScreenRectOf(*button->Owner().FindRect());
        if (shown.Contains(fingertip) || !reach.Bounds.Overlaps(shown)) {
            continue;
        }
        std::map<std::pair<int, int>, bool> looked;
        for (const Rect& part : reach.Parts) {
            if (part.Overlaps(shown)) {
                const Rect both = part.Intersection(shown);
                const Vec2i square(glm::floor(both.Center() / Apart));
                const auto [seen, isNew] = looked.try_emplace({square.x, square.y}, false);
                if (isNew) {
                    seen->second = SeenAt(*button, both.Center());
                }
                if (seen->second) {
                    area += both.width * both.height;
                }
            }
        }
    }
    return area;
}

/// Whether two lists of screen rectangles are the same but for less than a pixel's slack.
bool SameRects(const std::vector<Rect>& one, const std::vector<Rect>& other) {
    constexpr float Slack = 0.5f;
    return std::ranges::equal(one, other, [](const Rect& a, const Rect& b) {
        return glm::all(glm::lessThan(glm::abs(a.Min() - b.Min()), Vec2(Slack))) &&
               glm::all(glm::lessThan(glm::abs(a.Max() - b.Max()), Vec2(Slack)));
    });
}

} // namespace

bool TapHandAdvisor::Standing::operator==(const Standing& other) const {
    const auto rects = [](const Standing& standing) {
        std::vector<Rect> all{standing.Safe, Rect::FromCorners(standing.Anchor, standing.Anchor)};
        if (standing.Target) {
            all.push_back(*standing.Target);
        }
        return all;
    };
    return SameRects(rects(*this), rects(other)) && Words == other.Words;
}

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

std::shared_ptr<TrackEntry> HandAdvisor::Play(std::string_view clip) {
    _hand->ClearTracks();
    _hand->ResetToSetupPose();
    return _hand->Play(0, clip, true);
}

TapHandAdvisor::Sweep TapHandAdvisor::Sweep::Moved(Vec2 by) const {
    Sweep moved{Rect::FromCenter(Bounds.Center() + by, Bounds.Size()), Parts};
    for (Rect& part : moved.Parts) {
        part = Rect::FromCenter(part.Center() + by, part.Size());
    }
    return moved;
}

void TapHandAdvisor::Describe(Fields& field) {
    field("_glove", _glove);
    field("_shape", _shape);
    field("_ripple", _ripple);
    field("_shade", _shade);
    field("_picture", _picture);
    Super::Describe(field);
}

Task<> TapHandAdvisor::ShowInitiation(CancellationToken) {
    PlaceAtTarget();
    _hand->Owner().SetActive(false);
    return {};
}

void TapHandAdvisor::PlaceAtTarget() {
    Place(Model());
    Owner().SetLocalScale(Vec3(Model().LeftHanded ? -1 : 1, 1, 1) * Model().Scale);
    Owner().SetLocalAngle(Model().Rotation);
    KeepInsideSafeArea();
}

TapHandAdvisor::Standing TapHandAdvisor::StandingNow() const {
    Standing now;
    now.Safe = UI::SafeArea::GetSafeArea();
    const Canvas* canvas = Owner().GetComponentInParents<Canvas>();
    if (!canvas || !Model().Target) {
        return now;
    }
    now.Anchor = canvas->WorldToScreen(Vec3(Model().Target->Position(), 0));
    if (const Button* target = TargetAt(Owner(), now.Anchor)) {
        now.Target = ScreenRectOf(*target->Owner().FindRect());
        // What its words say and the room they are laid out in; not where a button's own motion takes them.
        for (Label* label : LabelsOf(*target)) {
            const Rect area = label->TextArea();
            now.Words.emplace_back(label->Text(), label->FontSize(), area.width, area.height);
        }
    }
    return now;
}

bool TapHandAdvisor::StandsAsPlaced() {
    if (!_placed) {
        return true;
    }
    if (!(StandingNow() == _placed->Against)) {
        return false;
    }
    const Canvas* canvas = Owner().GetComponentInParents<Canvas>();
    if (!canvas) {
        return true;
    }
    // A window that hid a button under the hand may have gone since, or words may have come beside it.
    const Vec2 fingertip = canvas->WorldToScreen(Vec3(Owner().Position()));
    std::vector<Rect> words;
    const Button* target = TargetAt(Owner(), fingertip);
    if (target) {
        AddWords(LabelsOf(*target), {}, words);
        AddWords(WindowWordsAround(*target), _placed->Reach.Bounds, words);
    }
    return CoveredArea(_placed->Reach, words) <= _placed->Covered + 1 &&
           SeenUnder(Owner(), _placed->Reach, fingertip, target) <= _placed->SeenOthers + 1;
}

void TapHandAdvisor::OnLateUpdate() {
    if (!_glove || StandsAsPlaced()) {
        return;
    }
    // Its target has moved or changed since the hand was placed: a window that lays itself out or grows as it opens, a
    // banner that comes, words that change. The hand is placed against what shows now, and its tap goes on from where
    // it was.
    const float time = _tap ? _tap->Time : 0;
    PlaceAtTarget();
    if (_tap) {
        _tap = Play("tap");
        _hand->Advance(time);
    }
}

Rect TapHandAdvisor::Reachable(Vec2 fingertip) {
    // The glove turns and mirrors about its fingertip, which slides no further than across its target.
    FitShade();
    const Rect reach = Reach().Bounds;
    float farthest = 0;
    for (const Vec2& corner :
         {reach.Min(), reach.Max(), Vec2(reach.Min().x, reach.Max().y), Vec2(reach.Max().x, reach.Min().y)}) {
        farthest = std::max(farthest, glm::length(corner - fingertip));
    }
    const Button* target = TargetAt(Owner(), fingertip);
    const Vec2 across = target ? ScreenRectOf(*target->Owner().FindRect()).Size() : Vec2(0);
    return Rect::FromCenter(fingertip, Vec2(2 * farthest) + 2.0f * across);
}

void TapHandAdvisor::KeepInsideSafeArea() {
    if (!_glove) {
        return;
    }
    const Rect safe = UI::SafeArea::GetSafeArea();
    const Vec3 asked = Owner().LocalScale();
    const float askedAngle = Owner().LocalAngle();
    const Canvas* canvas = Owner().GetComponentInParents<Canvas>();
    const Vec2 fingertip = canvas ? canvas->WorldToScreen(Vec3(Owner().Position())) : Vec2(0);
    const ButtonsInSight buttons = canvas ? SeenButtons(Owner(), fingertip, Reachable(fingertip)) : ButtonsInSight{};
    // The hand that was asked for first, then mirrored across, then turned up, then both, then each of them pointing
    // from a side, and each of them smaller by steps, standing where it was put or slid along its target, the least
    // first: the first that stays whole and leaves every other button that is seen, and the target's words, in sight.
    // Where none does, of them all the one that runs out the least, then covers the least of them, then is the largest.
    // It comes no smaller than the last step, where a player still sees it beside what it points at.
    constexpr std::array<float, 6> Sizes{1.0f, 0.85f, 0.7f, 0.6f, 0.5f, LeastSize};
    struct Candidate {
        float Overrun;
        float Covered;
        float Size;
        Vec3 Scale;
        float Angle;
        Vec2 Slide;
    };
    std::optional<Candidate> best;
    const auto stand = [&](const Vec3& scale, float angle, Vec2 slide) {
        Owner().SetLocalScale(scale);
        Owner().SetLocalAngle(angle);
        if (slide != Vec2(0)) {
            const Vec3 by = canvas->ScreenToWorld(fingertip + slide) - canvas->ScreenToWorld(fingertip);
            Owner().SetPosition(Vec2(Owner().Position()) + Vec2(by));
        }
        FitRipple(RoomAround(fingertip + slide, buttons));
        FitShade();
    };
    for (const float size : Sizes) {
        for (const float side : {0.0f, 90.0f, -90.0f}) {
            for (const Vec3& turn : {Vec3(1, 1, 1), Vec3(-1, 1, 1), Vec3(1, -1, 1), Vec3(-1, -1, 1)}) {
                const Vec3 scale = asked * turn * Vec3(size, size, 1);
                Owner().SetLocalScale(scale);
                Owner().SetLocalAngle(askedAngle + side);
                FitShade();
                const Sweep reach = Reach();
                const Rect drawn = std::accumulate(reach.Parts.begin(), reach.Parts.end(), reach.Parts.front(),
                                                   [](const Rect& all, const Rect& part) { return all.Union(part); });
                for (const Vec2& slide : Slides(reach.Bounds, drawn, fingertip, buttons, safe)) {
                    const Sweep moved = reach.Moved(slide);
                    const float overrun = Overrun(moved.Bounds, safe);
                    const float covered = CoveredArea(moved, buttons.Others) + CoveredArea(moved, buttons.Words);
                    if (overrun <= 0 && covered <= 0) {
                        stand(scale, askedAngle + side, slide);
                        _placed =
                            Placed{StandingNow(), moved, 0,
                                   SeenUnder(Owner(), moved, fingertip + slide, TargetAt(Owner(), fingertip + slide))};
                        return;
                    }
                    const Candidate here{overrun, overrun > 0 ? 0 : covered, size, scale, askedAngle + side, slide};
                    if (!best || std::tuple(here.Overrun, here.Covered, -here.Size) <
                                     std::tuple(best->Overrun, best->Covered, -best->Size)) {
                        best = here;
                    }
                }
            }
        }
    }
    Owner().SetLocalScale(best->Scale);
    Owner().SetLocalAngle(best->Angle);
    FitShade();
    const Sweep reach = Reach().Moved(best->Slide);
    stand(best->Scale, best->Angle, best->Slide);
    _placed = Placed{StandingNow(), reach, CoveredArea(reach, buttons.Words),
                     SeenUnder(Owner(), reach, fingertip + best->Slide, TargetAt(Owner(), fingertip + best->Slide))};
}

float TapHandAdvisor::GlovePixelsPerUnit() const {
    const Canvas* canvas = Owner().GetComponentInParents<Canvas>();
    if (!canvas) {
        return 0;
    }
    const Mat4 toWorld = _glove->Owner().LocalToWorld();
    const Vec2 origin = canvas->WorldToScreen(Vec3(toWorld * Vec4(0, 0, 0, 1)));
    const Vec2 along = canvas->WorldToScreen(Vec3(toWorld * Vec4(1, 0, 0, 1)));
    return glm::length(along - origin);
}

void TapHandAdvisor::FitShade() {
    if (!_picture) {
        return;
    }
    if (!_shadeMargin) {
        _shadeMargin = _picture->OffsetMin().x;
    }
    _hand->ResetToSetupPose();
    const float perUnit = GlovePixelsPerUnit();
    if (perUnit <= 0) {
        return;
    }
    const float margin = std::max(*_shadeMargin, LeastShadePixels / perUnit);
    _picture->SetOffsets(Vec2(margin), Vec2(-margin));
    if (!_shade) {
        return;
    }
    const auto& copies = _shade->Owner().Children();
    for (std::size_t index = 0; index < copies.size(); ++index) {
        RectTransform* copy = copies[index]->FindRect();
        const float turn = glm::two_pi<float>() * float(index) / float(copies.size());
        const Vec2 by = Vec2(std::cos(turn), std::sin(turn)) * margin;
        if (copy) {
            copy->SetOffsets(Vec2(margin) + by, Vec2(-margin) + by);
        }
    }
}

void TapHandAdvisor::FitRipple(float room) {
    if (!_ripple) {
        return;
    }
    if (!_rippleSize) {
        _rippleSize = _ripple->Size();
    }
    _ripple->SetSize(*_rippleSize);
    _hand->ResetToSetupPose();
    // The ring is drawn at its full size as it fades: there it keeps a pixel clear of what the hand leaves in sight.
    const float radius = ScreenRectOf(*_ripple).width * 0.5f;
    if (radius > 0 && room - 1 < radius) {
        _ripple->SetSize(*_rippleSize * std::max(room - 1, 0.0f) / radius);
    }
}

TapHandAdvisor::Sweep TapHandAdvisor::Reach() {
    constexpr int Samples = 12;
    // The cells of the glove's shape in its picture's own space, each widened by the rim, which is its picture drawn
    // dark and moved out to each side by as much as the picture is set in.
    std::vector<Rect> cells;
    if (_picture && !_shape.empty()) {
        const Rect picture = _picture->LocalRect();
        const float rim = std::max(_picture->OffsetMin().x, 0.0f);
        const Vec2 cell = picture.Size() / Vec2(float(_shape.front().size()), float(_shape.size()));
        for (std::size_t row = 0; row < _shape.size(); ++row) {
            for (std::size_t column = 0; column < _shape[row].size(); ++column) {
                if (_shape[row][column] == '#') {
                    const Vec2 corner =
                        picture.Min() + cell * Vec2(float(column), float(_shape.size() - row - 1)) - Vec2(rim);
                    cells.push_back(Rect::FromCorners(corner, corner + cell + Vec2(2 * rim)));
                }
            }
        }
    }
    _hand->ClearTracks();
    _hand->ResetToSetupPose();
    const auto tap = _hand->Play(0, "tap", false);
    Sweep reach{ScreenRectOf(*_glove), {}};
    const auto look = [&] {
        const Mat4 toScreen = ToScreen(_picture->Owner());
        const bool first = reach.Parts.empty();
        reach.Parts.resize(cells.size());
        for (std::size_t index = 0; index < cells.size(); ++index) {
            const Rect part = BoundsOf(cells[index], toScreen);
            reach.Parts[index] = first ? part : reach.Parts[index].Union(part);
        }
    };
    if (!cells.empty()) {
        look();
    }
    for (int sample = 0; sample < Samples; ++sample) {
        _hand->Advance(tap->Length / Samples);
        reach.Bounds = reach.Bounds.Union(ScreenRectOf(*_glove));
        if (!cells.empty()) {
            look();
        }
    }
    if (cells.empty()) {
        reach.Parts = {reach.Bounds};
    }
    _hand->ClearTracks();
    _hand->ResetToSetupPose();
    return reach;
}

Task<> TapHandAdvisor::ShowCompletion(CancellationToken token) {
    _tap = Play("tap");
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
