/*
 * Shows the price of a building's next level and a row of dots for its levels, and buys that level
 * on a click. Initialize hands over the model, and each upgrade event for the same building
 * replaces it and fills the view again. Refresh only ever turns the widget off; turning it on is
 * left to SetPosition, which its owner calls.
 */
#include "meta/Game.Saga/View/UpgradeWidgetView.h"

#include "engine/scene/WiredEvent.h"
#include "ui/Core.UI/Notices/TextNotice.h"

namespace Game::Saga {

void DotView::Describe(Fields& field) {
    field("_stateViewContainer", _stateViewContainer);
    Super::Describe(field);
}

Task<> DotView::OnInitialize(CancellationToken) {
    _stateViewContainer->SetState(Model().Reached ? "Active" : "Inactive");
    return {};
}

void UpgradeWidgetView::Describe(Fields& field) {
    field("_price", _price);
    field("_progress", _progress);
    field("_anchor", _anchor);
}

void UpgradeWidgetView::Inject(Injector& in) {
    in(_sagaManager);
    in(_noticeController);
}

void UpgradeWidgetView::Subscribe(Handlers& on) {
    on(BiomeEvent::UPGRADED, &UpgradeWidgetView::OnBiomeUpgraded);
}

void UpgradeWidgetView::Expose(Actions& action) {
    action("OnClick", &UpgradeWidgetView::OnClick);
}

Task<> UpgradeWidgetView::Initialize(BuildingModel buildingModel, CancellationToken token) {
    // The ID is made from the building's index: index 2 gives "2_building_widget".
    _anchor->SetId(fmt::format("{}_building_widget", buildingModel.Index()));
    _buildingModel = std::move(buildingModel);
    return Refresh(std::move(token));
}

void UpgradeWidgetView::SetPosition(Vec3 position) {
    Owner().SetPosition(position);
    // Before Initialize there is no model, and the widget is then active.
    Owner().SetActive(!_buildingModel || _buildingModel->CanUpgrade());
}

void UpgradeWidgetView::Highlight() {
    GetCanvas().SetOverrideSorting(true);
    GetCanvas().SetSortingLayer(UI::UISortingLayer::UIOverlay);
}

Task<> UpgradeWidgetView::Refresh(CancellationToken token) {
    if (!_buildingModel->CanUpgrade()) {
        Owner().SetActive(false);
        return {};
    }
    std::vector<DotModel> dots;
    for (int level = 0; level < _buildingModel->GetStatesCount(); ++level) {
        // Levels count from 0 and the current one is included: at level 1 of 3 states, dots 0 and
        // 1 are reached and dot 2 is not.
        dots.push_back({.Reached = level <= _buildingModel->Level()});
    }
    return WhenAll({_price->Initialize(_buildingModel->Price(), token), _progress->Spawn(dots, token)});
}

void UpgradeWidgetView::OnClick() {
    if (_sagaManager->TryUpgrade(Require(_buildingModel), "widget")) {
        // Hidden at once; it returns with the next SetPosition if another level can be bought.
        Owner().SetActive(false);
    } else {
        _noticeController->Show<UI::TextNoticeModel>("meta.main.metacoin.hint");
    }
}

void UpgradeWidgetView::OnBiomeUpgraded(const BiomeEvent& event) {
    // The event reaches the widgets of all buildings, so each compares the index with its own.
    if (_buildingModel && event.UpdatedBuilding && event.UpdatedBuilding->Index() == _buildingModel->Index()) {
        _buildingModel = event.UpdatedBuilding;
        Refresh({}).Forget();
    }
}

} // namespace Game::Saga
