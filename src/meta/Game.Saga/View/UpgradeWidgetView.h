#pragma once

#include "economy/Core.Items.UI/SinglePackView.h"
#include "meta/Game.Saga/SagaManager.h"
#include "ui/Core.UI/Layout/Anchor.h"
#include "ui/Core.UI/Lists/ListView.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"
#include "ui/Core.UI/UIComponent.h"

namespace Game::Saga {

struct DotModel {
    bool Reached = false;
};

/// One level of a building.
class DotView final : public UI::ListViewComponentOf<DotModel> {
    ENGINE_TYPE(DotView, UI::ListViewComponent)

    void Describe(Fields& field) override;

private:
    Task<> OnInitialize(CancellationToken) override;

    Ref<UI::StateViewContainer> _stateViewContainer;
};

/// Stands over a building, with the price of its next level. It is inactive once there is nothing more to buy.
class UpgradeWidgetView final : public UI::UIComponent {
    ENGINE_TYPE(UpgradeWidgetView, UI::UIComponent)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    void Expose(Actions& action) override;

    Task<> Initialize(BuildingModel buildingModel, CancellationToken token);
    /// Also brings it back after an upgrade.
    void SetPosition(Vec3 position);

    // Above a tutorial's veil, and back.
    void Highlight();
    void Unhighlight() { GetCanvas().SetOverrideSorting(false); }

private:
    Task<> Refresh(CancellationToken token);
    void OnClick();
    void OnBiomeUpgraded(const BiomeEvent& event);

    Ref<Items::SinglePackView> _price;
    Ref<UI::ListView> _progress;
    Ref<UI::Anchor> _anchor;
    Ref<SagaManager> _sagaManager;
    Ref<UI::NoticeController> _noticeController;
    std::optional<BuildingModel> _buildingModel;
};

} // namespace Game::Saga
