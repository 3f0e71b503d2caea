#pragma once

#include "interfaces/Game.Interface.Gateway/IGameStateGateway.h"
#include "meta/Game.Saga/View/SagaViewManager.h"
#include "ui/Core.Localization/LocalizationModule.h"

namespace Game::Saga {

/// Takes the biome's play price and enters the next level; or opens the shop for a player who cannot pay.
class PlayButton final : public Component {
    ENGINE_TYPE(PlayButton, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    void Expose(Actions& action) override;

private:
    const Price& PlayPrice() const { return _sagaManager->Biome()->Settings->Config.PlayPrice; }
    void OnHudShowInitiation();
    void UpdateState();
    void OnClick();
    Task<> EnterCoreFlow();

    Ref<UI::StateViewContainer> _stateViewContainer;
    Ref<Localization::LocalizationModule> _priceLabel;

    Ref<SagaManager> _sagaManager;
    Ref<IGameStateGateway> _gateway;
    Ref<Progression::IProgressionManager> _progressionManager;
    Ref<Items::ItemManager> _itemManager;
    Ref<SagaViewManager> _viewManager;
    Ref<EventDispatcher> _dispatcher;
    bool _affordable = true;
};

} // namespace Game::Saga
