#include "tutorial/Game.Advisor/VeilWindows.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/input/Raycaster.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/WiredEvent.h"
#include "ui/Core.UI/Layout/AnchorManager.h"
#include "ui/Core.UI/Screen/SafeArea.h"
#include "ui/Core.UI/Screen/ScreenTitle.h"
#include "ui/Core.UI/Veils/UIVeil.h"

namespace Game::Advisor {

namespace {

/// Between a hole and the text that is moved out of its way, in canvas units.
constexpr float HoleClearance = 40;
/// Where a level keeps its bar of boosters.
constexpr std::string_view BoostersAnchor = "level_boosters";

/// What the level's bar of boosters draws, its price pills included; none outside a level.
std::optional<Rect> DrawnBoosters() {
    Entity* bar = UI::AnchorManager::GetAnchor(BoostersAnchor);
    if (!bar || !bar->IsActiveInHierarchy()) {
        return std::nullopt;
    }
    std::optional<Rect> drawn;
    for (const auto& image : bar->GetComponentsInChildren<Image>()) {
        // A booster's glow is clear until something points at it.
        if (image->IsEnabled() && image->GetColor().a > 0.01f) {
            const Rect area = image->Owner().GetRect().WorldRect();
            drawn = drawn ? drawn->Union(area) : area;
        }
    }
    return drawn;
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.Max().x >= inner.Max().x && outer.Max().y >= inner.Max().y;
}

} // namespace

void BaseVeilWindow::Describe(Fields& field) {
    field("_image", _image);
    field("_text", _text);
    Super::Describe(field);
}

Task<> BaseVeilWindow::OnInitialize() {
    _image->SetRaycastTarget(VeilModel().RaycastTarget);
    _text->ShowIfValid(VeilModel().Text);
    return {};
}

Task<> BaseVeilWindow::ShowCompletion(CancellationToken token) {
    const std::string& layer = VeilModel().SortingLayer;
    GetCanvas().SetOverrideSorting(!layer.empty());
    if (!layer.empty()) {
        GetCanvas().SetSortingLayer(layer);
    }
    return Super::ShowCompletion(token);
}

void BaseVeilWindow::OnVeilClick() {
    if (const auto click = VeilModel().VeilClick) {
        click();
    }
}

void BaseHoleWindow::Describe(Fields& field) {
    field("_holes", _holes);
    Super::Describe(field);
}

void BaseHoleWindow::Expose(Actions& action) {
    action("OnClick", &BaseHoleWindow::OnClick);
    Super::Expose(action);
}

Task<> BaseHoleWindow::OnInitialize() {
    HoleModel().OnRefresh.Connect(this, &BaseHoleWindow::Refresh);
    return Super::OnInitialize();
}

Task<> BaseHoleWindow::ShowCompletion(CancellationToken token) {
    // Also before the veil fades in, so that it never covers what it is about.
    const Task<> shown = Super::ShowCompletion(token);
    PlaceHoles();
    co_await shown;
    Refresh();
}

Task<> BaseHoleWindow::HideInitiation(CancellationToken token) {
    HoleModel().OnRefresh.Disconnect(this);
    return Super::HideInitiation(token);
}

void BaseHoleWindow::Refresh() {
    PlaceHoles();
    _text->ShowIfValid(HoleModel().Text);
    OnRefresh();
}

void BaseHoleWindow::PlaceHoles() {
    const std::vector<HoleInfo>& holes = HoleModel().Holes;
    std::vector<Rect> cuts;
    for (std::size_t index = 0; index < _holes.size(); ++index) {
        Entity& frame = _holes[index]->Owner();
        frame.SetActive(index < holes.size());
        if (index < holes.size()) {
            frame.SetPosition(Vec2(holes[index].Position));
            _holes[index]->SetSize(holes[index].HoleSize);
            cuts.push_back(
                Rect::FromCenter(_image->Owner().InverseTransformPoint(frame.Position()), holes[index].HoleSize));
            for (const Rect& part : holes[index].Beside) {
                const Vec2 low = _image->Owner().InverseTransformPoint(Vec3(part.Min(), 0));
                const Vec2 high = _image->Owner().InverseTransformPoint(Vec3(part.Max(), 0));
                cuts.push_back(Rect::FromCorners(glm::min(low, high), glm::max(low, high)));
            }
        }
    }
    _image->SetHoles(std::move(cuts));
}

void BaseHoleWindow::OnClick() {
    const bool closes = HoleModel().CloseOnClick;
    OnVeilClick();
    if (closes && HasModel()) {
        Hide().Forget();
    }
}

void HoleTextWindow::Describe(Fields& field) {
    field("_textRect", _textRect);
    field("_card", _card);
    field("_touchZone", _touchZone);
    field("_stateViewContainer", _stateViewContainer);
    field("_tapStateViewContainer", _tapStateViewContainer);
    Super::Describe(field);
}

Task<> HoleTextWindow::ShowCompletion(CancellationToken token) {
    Root().Owner().SetLocalScale(1);
    OnRefresh();
    return Super::ShowCompletion(token);
}

void HoleTextWindow::OnRefresh() {
    _stateViewContainer->SetState(Model().AppriserState);
    _tapStateViewContainer->SetState(Model().TapToContinue ? "Active" : "Inactive");
    _textRect->Owner().SetActive(Model().ShowText);
    if (Model().ShowText) {
        _textRect->Owner().SetPosition(Vec2(Model().TextRectTransform->Owner().Position()));
    }
    _hidesSeenButton = Model().ShowText && KeepTextClearOfHoles();
    ShowVeil();
    _touchZone->SetRaycastTarget(Model().FullRaycastBlock);
    LockInput().Forget();
}

bool HoleTextWindow::KeepTextClearOfHoles() {
    // The anchors are fixed on the screen while the holes follow the board, whose size and place change with the
    // level and the screen's shape; so the text slides up or down, by the least that will do, until it leaves every
    // hole open, and what the lesson shows besides, such as the board's frame and its exits, in sight. Where no place
    // leaves all of that, the holes alone are kept open; where none does even that, the text stays where it was put.
    // The card either leaves the bar of boosters alone or covers it whole, so that no part of the bar, such as its
    // price pills, peeks out from under it.
    const RectTransform& root = Owner().GetRect();
    const Rect screen = root.WorldRect();
    const float unit = screen.height / std::max(root.Size().y, 1.0f);
    const float clearance = HoleClearance * unit;
    std::vector<Rect> holes;
    for (const HoleInfo& hole : Model().Holes) {
        const Rect area = Rect::FromCenter(Vec2(hole.Position), hole.HoleSize * unit);
        holes.push_back(Rect::FromCenter(area.Center(), area.Size() + Vec2(0, 2 * clearance)));
        for (const Rect& part : hole.Beside) {
            holes.push_back(Rect::FromCenter(part.Center(), part.Size() + Vec2(0, 2 * clearance)));
        }
    }
    const std::vector<Rect>& inSight = Model().InSight;
    std::vector<Rect> seen;
    // Where a clear veil takes the taps, every button that shows through it looks as usable as ever: the card keeps
    // off them too where it can, so that none seems to wait under it for a tap, before it gives up the rest of what
    // the lesson shows. A button shows where, past this window and those that are leaving, a touch at its middle
    // would reach it first; one under another window does not, nor is a window's veil, which takes the taps beside
    // the window, a button that the player sees.
    if (Model().VeilStatus == VeilStatus::OnlyRaycast) {
        const auto within = [](const Entity* entity, const Entity& outer) {
            for (const Entity* at = entity; at; at = at->Parent()) {
                if (at == &outer) {
                    return true;
                }
            }
            return false;
        };
        for (const auto& button : Scene::Current().FindComponents<Button>()) {
            const RectTransform* rect = button->Owner().FindRect();
            if (!rect || !button->IsActiveAndEnabled() || !button->IsInteractable() ||
                within(&button->Owner(), Owner()) || button->Owner().GetComponent<UI::UIVeil>()) {
                continue;
            }
            for (const RaycastHit& hit : Raycaster::CastAll(ScreenRectOf(*rect).Center())) {
                const Entity* target = hit.Target.Get();
                const auto* window = target ? target->GetComponentInParents<UI::Window>() : nullptr;
                if (target && !within(target, Owner()) && !(window && window->IsHiding())) {
                    if (within(target, button->Owner())) {
                        seen.push_back(rect->WorldRect());
                    }
                    break;
                }
            }
        }
    }
    // The player still sees where he is: the card keeps off the screen's title before it keeps off the buttons that
    // show, and gives it up only with the rest of what the lesson shows.
    const std::vector<Rect> titles = UI::ScreenTitle::Shown(Owner());
    const std::optional<Rect> boosters = DrawnBoosters();
    const Rect text = _textRect->WorldRect();
    // As it stands once its entrance, which scales it about its middle, has played.
    const Rect card = Rect::FromCenter(Vec2(_card->Owner().Position()), _card->Size() * unit);
    // What is drawn: the card and all that pokes out of it, such as the appraiser's head and the sign to tap, scaled as
    // the card will be.
    const Rect entering = _card->WorldRect();
    const float grown = entering.height > 0 ? card.height / entering.height : 0;
    const Rect figure = [&] {
        if (grown <= 0) {
            return text;
        }
        Rect drawn = card;
        for (const auto& image : _card->Owner().GetComponentsInChildren<Image>()) {
            if (image->IsActiveAndEnabled() && image->GetColor().a > 0.01f) {
                const Rect area = image->Owner().GetRect().WorldRect();
                drawn = drawn.Union(
                    Rect::FromCenter(card.Center() + (area.Center() - entering.Center()) * grown, area.Size() * grown));
            }
        }
        return drawn;
    }();
    const auto hides = [&](const std::vector<Rect>& areas, float shift) {
        const Rect movedFigure{figure.x, figure.y + shift, figure.width, figure.height};
        return std::ranges::any_of(areas, [&](const Rect& area) { return area.Overlaps(movedFigure); });
    };
    // Kept in sight, from the most to the least: what the lesson shows, the titles and the buttons that show; what
    // the lesson shows and the titles; what the lesson shows; nothing but the holes.
    enum class Keeping { All, Titles, Shown, Holes };
    const auto isClear = [&](float shift, Keeping keeping) {
        const Rect moved{text.x, text.y + shift, text.width, text.height};
        const Rect movedCard{card.x, card.y + shift, card.width, card.height};
        return std::ranges::none_of(holes, [&](const Rect& hole) { return hole.Overlaps(moved); }) &&
               (keeping == Keeping::Holes || !hides(inSight, shift)) &&
               ((keeping != Keeping::All && keeping != Keeping::Titles) || !hides(titles, shift)) &&
               (keeping != Keeping::All || !hides(seen, shift)) &&
               (!boosters || !movedCard.Overlaps(*boosters) || Encloses(movedCard, *boosters));
    };
    if (isClear(0, Keeping::All)) {
        return false;
    }
    std::vector<float> shifts{0};
    for (const Rect& area : holes) {
        shifts.insert(shifts.end(), {area.Max().y - text.y + unit, area.y - text.Max().y - unit});
    }
    const auto edgesOf = [&](const std::vector<Rect>& areas) {
        for (const Rect& area : areas) {
            shifts.insert(shifts.end(), {area.Max().y - figure.y + unit, area.y - figure.Max().y - unit});
        }
    };
    edgesOf(inSight);
    edgesOf(titles);
    edgesOf(seen);
    if (boosters) {
        shifts.insert(shifts.end(), {boosters->Max().y - card.y + unit, boosters->y - card.Max().y - unit});
        if (card.height >= boosters->height) {
            shifts.push_back(boosters->Center().y - card.Center().y);
        }
    }
    const float pixels = std::max(float(Platform::Current().Screen.Size.y), 1.0f);
    const Rect safe = UI::SafeArea::GetSafeArea();
    const float floor = screen.y + screen.height * safe.y / pixels;
    const float ceiling = screen.y + screen.height * safe.Max().y / pixels;
    for (const Keeping keeping : {Keeping::All, Keeping::Titles, Keeping::Shown, Keeping::Holes}) {
        // Kept off the board, it is placed by what it draws, not by the room that its frame keeps for a taller head.
        const Rect& kept = keeping == Keeping::Holes ? text : figure;
        std::optional<float> best;
        for (const float shift : shifts) {
            const bool fits = kept.y + shift >= floor && kept.Max().y + shift <= ceiling;
            if (fits && isClear(shift, keeping) && (!best || std::abs(shift) < std::abs(*best))) {
                best = shift;
            }
        }
        if (best) {
            _textRect->Owner().SetPosition(Vec2(_textRect->Owner().Position()) + Vec2(0, *best));
            return hides(seen, *best);
        }
    }
    return hides(seen, 0);
}

void HoleTextWindow::ShowVeil() {
    Color color = Veil()->GetColor();
    // A clear veil dims after all where its card cannot help hiding a button that shows: what lies under the card
    // then looks as out of reach as it is, and what the holes leave usable stands out. One with holes dims on every
    // screen: a hole in a clear veil shows nothing, and the buttons beside it would look as usable as those in it.
    const bool dims = Model().VeilStatus == VeilStatus::Full ||
                      (Model().VeilStatus == VeilStatus::OnlyRaycast && (_hidesSeenButton || !Model().Holes.empty()));
    color.a = dims ? 230.0f / 255 : 0;
    Veil()->SetColor(color);
    Veil()->Show({}, false).Forget();
    _image->SetEnabled(Model().VeilStatus != VeilStatus::None);
}

Task<> HoleTextWindow::LockInput() {
    const InputBlocker blocker(GetType().Name());
    co_await Delay(0.3);
}

} // namespace Game::Advisor
