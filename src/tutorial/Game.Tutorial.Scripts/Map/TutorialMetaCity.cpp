#include "tutorial/Game.Tutorial.Scripts/Map/TutorialMetaCity.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "meta/Game.Saga/SagaEvents.h"
#include "meta/Game.Saga/View/BiomeView.h"
#include "meta/Game.Saga/View/UpgradeWidgetView.h"

namespace Game::Saga {

namespace {

constexpr int TaughtBuilding = 1;
constexpr std::string_view WidgetAnchor = "1_building_widget";
constexpr std::string_view CollectAnchor = "collect_tutorial_button";

/// How much a parked truck's height changes as it sways.
constexpr float TruckSway = 0.02f;

Rect BoundsOfPicture(const Entity& plot) {
    return Require(plot.GetComponentInChildren<SpriteRenderer>()).Bounds();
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
    hint.Holes = {WithTheTruckWhole(
        HoleOver(_cameraManager->WorldToUIRect(BoundsOfPicture(AnchorOf("pawnshop_tutorial"))), Vec2(1.1f)))};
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
    // The building's level stands in dots above the widget's pill.
    NewHint(TextAnchor::Top, Config().Hints[2]).Holes = {WithTheTruckWhole(HoleAround(AnchorOf(WidgetAnchor), 1.3f))};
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
    hint.Holes = {WithTheTruckWhole(HoleOverBuildings())};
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

Advisor::HoleInfo TutorialMetaCity::WithTheTruckWhole(Advisor::HoleInfo hole) const {
    const Entity* truck = _viewManager->GetBiomeView().Owner().Find("Truck");
    const auto* picture = truck && truck->IsActiveInHierarchy() ? truck->GetComponent<SpriteRenderer>() : nullptr;
    if (!picture) {
        return hole;
    }
    // The hole's place is in the interface's world and its size in the canvas's units.
    const Vec2 canvas = Vec2(Require(_cameraManager->GetUILayerTransform(UI::UILayer::UI)).Owner().LocalScale());
    const Rect area = Rect::FromCenter(Vec2(hole.Position), hole.HoleSize * canvas);
    const Rect bounds = picture->Bounds();
    const Vec2 low = _cameraManager->WorldToUIPos({bounds.Min(), 0});
    const Vec2 high = _cameraManager->WorldToUIPos({bounds.Max(), 0});
    // Parked, it sways in height by less than a fiftieth, both ways from where its picture stands now.
    const Rect now = Rect::FromCorners(glm::min(low, high), glm::max(low, high));
    const Rect drawn = Rect::FromCenter(now.Center(), now.Size() * Vec2(1, 1 + 2 * TruckSway));
    const bool within = area.Min().x <= drawn.Min().x && area.Min().y <= drawn.Min().y &&
                        area.Max().x >= drawn.Max().x && area.Max().y >= drawn.Max().y;
    if (area.Overlaps(drawn) && !within) {
        hole.Beside.push_back(drawn);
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
