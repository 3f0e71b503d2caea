#include "tutorial/Game.Tutorial.Scripts/Map/TutorialMetaCity.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "meta/Game.Saga/SagaEvents.h"
#include "meta/Game.Saga/View/BiomeView.h"
#include "meta/Game.Saga/View/BuildingStateView.h"
#include "meta/Game.Saga/View/UpgradeWidgetView.h"

namespace Game::Saga {

namespace {

constexpr int ThePawnshop = 0;
constexpr int TaughtBuilding = 1;
constexpr std::string_view WidgetAnchor = "1_building_widget";
constexpr std::string_view CollectAnchor = "collect_tutorial_button";

/// How much a parked truck's height changes as it sways.
constexpr float TruckSway = 0.02f;

Rect BoundsOfPicture(const Entity& plot) {
    return Require(plot.GetComponentInChildren<SpriteRenderer>()).Bounds();
}

/// All that the plot draws in the world, with what stands round its main picture.
Rect DrawnBounds(const Entity& plot) {
    Rect bounds = BoundsOfPicture(plot);
    for (const auto& picture : plot.GetComponentsInChildren<SpriteRenderer>()) {
        bounds = bounds.Union(picture->Bounds());
    }
    return bounds;
}

} // namespace

void TutorialMetaCityConfig::Describe(Fields& field) {
    field("CollectAmount", CollectAmount);
    Super::Describe(field);
}

void TutorialMetaCity::Inject(Injector& in) {
    Super::Inject(in);
    in(_pawnshopManager);
    in(_cameraManager);
    in(_viewManager);
    in.Optional(_cityFrame);
}

void TutorialMetaCity::Subscribe(Handlers& on) {
    Super::Subscribe(on);
    on(BiomeEvent::UPGRADED, &TutorialMetaCity::OnUpgraded);
    on(HUDSagaButtonsEvent::PLAY, &TutorialMetaCity::OnPlay);
    on(HUDSagaButtonsEvent::COLLECT, &TutorialMetaCity::OnCollect);
}

TutorialMetaCity::Steps TutorialMetaCity::GetSteps() {
    return {{std::bind_front(&TutorialMetaCity::Step1, this), "Step1"},
            {std::bind_front(&TutorialMetaCity::Step2, this), "Step2"},
            {std::bind_front(&TutorialMetaCity::Step3, this), "Step3"}};
}

Task<> TutorialMetaCity::Step1(CancellationToken token) {
    TrackStep("m2");
    TopUpPawnshop();
    BlockInput();
    co_await WaitForHUD(token);
    HintModel& hint = NewTapHint(TextAnchor::Top, Config().Hints[0]);
    hint.FullRaycastBlock = true;
    hint.Holes = {WithNeighboursWhole(HoleOverTheBuilding(ThePawnshop), false)};
    co_await ShowHint(token);
    co_await WaitForTap(token);
    _funnelTracker->Track("MetaTutorial02_tap01");
    co_await NextFrame(token);

    ChangeHint(TextAnchor::Bottom, Config().Hints[1]).Holes = {HoleAt(AnchorOf(CollectAnchor))};
    hint.Refresh();
    co_await LeadTo(_collected.GetTask(), token);
    _funnelTracker->Track("MetaTutorial02_tap02");
    co_await Pause(1, token);
}

Task<> TutorialMetaCity::Step2(CancellationToken token) {
    TrackStep("m3");
    TopUpPawnshop();
    BlockInput();
    co_await WaitForHUD(token);
    // The veil has no other way out, and a run that resumes here may have bought its upgrade already.
    if (!CanBuyUpgrade()) {
        co_return;
    }
    NewHint(TextAnchor::Top, Config().Hints[2]).Holes = {
        WithNeighboursWhole(HoleOverTheBuilding(TaughtBuilding), false)};
    co_await ShowHint(token);
    co_await LeadTo(_upgraded.GetTask(), token);
    _funnelTracker->Track("MetaTutorial02_tap03");
    co_await Pause(1.25, token);
}

Task<> TutorialMetaCity::Step3(CancellationToken token) {
    TrackStep("m4");
    BlockInput();
    co_await WaitForHUD(token);
    HintModel& hint = NewTapHint(TextAnchor::Top, Config().Hints[3]);
    hint.FullRaycastBlock = true;
    hint.Holes = {WithNeighboursWhole(HoleOverBuildings(), true)};
    co_await ShowHint(token);
    HighlightWidgets(_highlightWidgets = true);
    co_await WaitForTap(token);
    HighlightWidgets(_highlightWidgets = false);
    co_await NextFrame(token);

    ChangeHint(TextAnchor::Bottom, Config().Hints[4]).Holes.clear();
    hint.VeilStatus = Advisor::VeilStatus::OnlyRaycast;
    hint.Refresh();
    co_await LeadTo(_played.GetTask(), token);
}

void TutorialMetaCity::OnDisposed() {
    if (std::exchange(_highlightWidgets, false) && _viewManager) {
        HighlightWidgets(false);
    }
    Super::OnDisposed();
}

void TutorialMetaCity::TopUpPawnshop() {
    if (const int missing = Config().CollectAmount - _pawnshopManager->CollectedInt(); missing > 0) {
        _pawnshopManager->Collect(float(missing));
    }
}

bool TutorialMetaCity::CanBuyUpgrade() const {
    const BuildingModel& building = At(_sagaManager->Biome()->Buildings(), TaughtBuilding);
    return building.CanUpgrade() && _itemManager->Check(building.Price(), true);
}

Advisor::HoleInfo TutorialMetaCity::HoleOverBuildings() const {
    /// Canvas units above the roofs, for the stars of the back row; the hole keeps the buildings' lower edge.
    constexpr float Headroom = 200;
    /// What the hole's rim takes beyond its edge, with a little air, in canvas units.
    constexpr float RimRoom = 24;
    const auto& holders = _viewManager->GetBiomeView().BuildingHolders();
    Rect area = BoundsOfPicture(At(holders, 0)->Owner());
    for (const Ref<BuildingHolder>& holder : holders) {
        area = area.Union(BoundsOfPicture(holder->Owner()));
    }
    const Entity& layer = Require(_cameraManager->GetUILayerTransform(UI::UILayer::UI)).Owner();
    // Where the roofs rise near the district's header, as on a wide screen, the rim stops under its foot.
    float headroom = Headroom;
    if (_cityFrame && _cityFrame->Ceiling() > 0) {
        const float roofs = _cameraManager->GameplayCamera().WorldToScreenPoint(Vec3(area.Max(), 0)).y;
        const float unit = Require(layer.GetComponentInParents<Canvas>()).Root().ScaleFactor();
        headroom = std::clamp((_cityFrame->Ceiling() - roofs) / unit - RimRoom, 0.F, Headroom);
    }
    Advisor::HoleInfo hole = HoleOver(_cameraManager->WorldToUIRect(area), Vec2(1));
    hole.HoleSize.y += headroom;
    hole.Position += layer.TransformVector({0, headroom / 2, 0});
    return hole;
}

Advisor::HoleInfo TutorialMetaCity::HoleOverTheBuilding(int building) const {
    // The hole's place is in the interface's world and its size in the canvas's units.
    const Vec2 canvas = Vec2(Require(_cameraManager->GetUILayerTransform(UI::UILayer::UI)).Owner().LocalScale());
    const auto area = [&canvas](const Advisor::HoleInfo& hole) {
        return Rect::FromCenter(Vec2(hole.Position), hole.HoleSize * canvas);
    };
    // The building's level stands in dots above the widget's pill. The pill stands over the building, so a hole round
    // it alone would show a band of the building: the building is shown whole with it, as it stands now.
    const Entity* widget = nullptr;
    std::optional<Rect> shown;
    if (const Ref<UpgradeWidgetView>* view = _viewManager->UpgradeWidgets().Find(building); view && *view) {
        widget = &(*view)->Owner();
        shown = area(HoleAround((*view)->Owner(), 1.1f));
    }
    const BiomeView& biome = _viewManager->GetBiomeView();
    const Ref<BuildingStateView>* state = biome.CurrentStates().Find(building);
    const Entity* picture = state && *state ? &(*state)->Owner() : nullptr;
    if (!picture && building < int(biome.BuildingHolders().size())) {
        picture = &biome.BuildingHolders()[building]->Owner();
    }
    if (picture) {
        const Rect drawn = area(HoleOver(_cameraManager->WorldToUIRect(BoundsOfPicture(*picture)), Vec2(1)));
        shown = shown ? shown->Union(drawn) : drawn;
    }
    if (!shown) {
        return {};
    }
    // The picture reaches up to the pill of the building behind it, which the hole then shows cut across: its edge
    // stops a canvas unit short of where another building's pill begins.
    for (const auto& [index, other] : _viewManager->UpgradeWidgets()) {
        if (!other || &other->Owner() == widget || !other->Owner().IsActiveInHierarchy()) {
            continue;
        }
        const Rect drawn = area(HoleAround(other->Owner(), 1));
        const Rect pill = Rect::FromCorners(drawn.Min() - canvas.y, drawn.Max() + canvas.y);
        if (!shown->Overlaps(pill)) {
            continue;
        }
        shown = pill.Center().y > shown->Center().y
                    ? Rect::FromCorners(shown->Min(), Vec2(shown->Max().x, std::max(shown->Min().y, pill.Min().y)))
                    : Rect::FromCorners(Vec2(shown->Min().x, std::min(shown->Max().y, pill.Max().y)), shown->Max());
    }
    return {Vec3(shown->Center(), 0), shown->Size() / canvas};
}

Advisor::HoleInfo TutorialMetaCity::WithNeighboursWhole(Advisor::HoleInfo hole, bool buildings) const {
    // The hole's place is in the interface's world and its size in the canvas's units.
    const Vec2 canvas = Vec2(Require(_cameraManager->GetUILayerTransform(UI::UILayer::UI)).Owner().LocalScale());
    const auto inInterface = [this](const Rect& world) {
        const Vec2 low = _cameraManager->WorldToUIPos({world.Min(), 0});
        const Vec2 high = _cameraManager->WorldToUIPos({world.Max(), 0});
        return Rect::FromCorners(glm::min(low, high), glm::max(low, high));
    };
    // What stands in the district and may stand astride the hole's edge: the buildings' pictures, and the truck's,
    // told by the frames of what it draws where it has them, which parked sways in height by less than a fiftieth,
    // both ways from where its picture stands now. Each is shown whole, in all its parts, or not at all.
    std::vector<std::vector<Rect>> pieces;
    const BiomeView& biome = _viewManager->GetBiomeView();
    for (const Ref<BuildingHolder>& holder : biome.BuildingHolders()) {
        if (buildings && holder && holder->Owner().IsActiveInHierarchy()) {
            pieces.push_back({inInterface(DrawnBounds(holder->Owner()))});
        }
    }
    const Entity* truck = biome.Owner().Find("Truck");
    if (const auto* picture = truck && truck->IsActiveInHierarchy() ? truck->GetComponent<SpriteRenderer>() : nullptr) {
        const auto swaying = [&](const Rect& world) {
            const Rect now = inInterface(world);
            return Rect::FromCenter(now.Center(), now.Size() * Vec2(1, 1 + 2 * TruckSway));
        };
        std::vector<Rect> parts;
        if (const Entity* shape = truck->Find("Shape")) {
            for (const auto& frame : shape->GetComponentsInChildren<SpriteRenderer>()) {
                parts.push_back(swaying(frame->Bounds()));
            }
        }
        if (parts.empty()) {
            parts.push_back(swaying(picture->Bounds()));
        }
        pieces.push_back(std::move(parts));
    }
    // Each that the hole or what it already shows beside would cross is shown whole beside it, and so on round.
    std::vector<Rect> open{Rect::FromCenter(Vec2(hole.Position), hole.HoleSize * canvas)};
    open.insert(open.end(), hole.Beside.begin(), hole.Beside.end());
    const auto encloses = [](const Rect& outer, const Rect& inner) {
        return outer.Min().x <= inner.Min().x && outer.Min().y <= inner.Min().y && outer.Max().x >= inner.Max().x &&
               outer.Max().y >= inner.Max().y;
    };
    const auto inSight = [&open, &encloses](const Rect& part) {
        return std::ranges::any_of(open, [&](const Rect& area) { return encloses(area, part); });
    };
    const auto crossed = [&open](const Rect& part) {
        return std::ranges::any_of(open, [&](const Rect& area) { return area.Overlaps(part); });
    };
    std::vector<bool> shown(pieces.size(), false);
    for (bool grown = true; grown;) {
        grown = false;
        for (std::size_t index = 0; index < pieces.size(); ++index) {
            const std::vector<Rect>& parts = pieces[index];
            if (shown[index] || std::ranges::all_of(parts, inSight) || std::ranges::none_of(parts, crossed)) {
                continue;
            }
            shown[index] = grown = true;
            open.insert(open.end(), parts.begin(), parts.end());
            hole.Beside.insert(hole.Beside.end(), parts.begin(), parts.end());
        }
    }
    return hole;
}

void TutorialMetaCity::HighlightWidgets(bool highlighted) const {
    for (const auto& [index, widget] : _viewManager->UpgradeWidgets()) {
        if (widget && widget->IsActiveAndEnabled()) {
            highlighted ? widget->Highlight() : widget->Unhighlight();
        }
    }
}

Task<> TutorialMetaCity::LeadTo(Task<> action, CancellationToken token) {
    _started = true;
    Guide();
    co_await WithCancellation(action, token);
    _started = false;
    ClearScreen();
}

void TutorialMetaCity::Guide() {
    if (_highlightWidgets) {
        HighlightWidgets(true);
    }
    if (!_started || HasHand()) {
        return;
    }
    if (CurrentStep() == "Step1") {
        PointAt(AnchorOf(CollectAnchor));
        Highlight({"collect_button"});
    } else if (CurrentStep() == "Step2") {
        PointAt(AnchorOf(WidgetAnchor));
    } else {
        PointAt(AnchorOf("tutorial_play_button"));
        Highlight({"play_button"});
    }
}

} // namespace Game::Saga
