#pragma once

#include "economy/Core.Items/ItemConfig.h"
#include "interfaces/Core.Interface.Audio/IAudioManager.h"
#include "interfaces/Core.Interface.GameState/GameStateEvent.h"
#include "interfaces/Game.Interface.Bank/BankEvent.h"
#include "interfaces/Game.Interface.Progression/IProgressionManager.h"
#include "interfaces/Game.Interface.Widgets/IWidgetProvider.h"
#include "shop/Game.Offers/OfferManager.h"
#include "ui/Core.UI/Hud/HUD.h"

namespace Game {

/// The map's controls, with the widgets that other modules and the live offers put among them, and the map's ambient
/// sound.
class MetaHUD final : public UI::HUD {
    ENGINE_TYPE(MetaHUD, UI::HUD)

    /// The name under which it asks content packs for their widgets.
    static constexpr std::string_view INJECTION_CONTEXT = "MetaHUD";

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    void Expose(Actions& action) override;

private:
    Task<> ShowInitiation(CancellationToken token) override;
    Task<> ShowCompletion(CancellationToken token) override;

    void ShowBank(const Items::ItemReference& item);
    void ShowBankSoft() { ShowBank(_itemConfig->Soft); }
    void ShowBankHard() { ShowBank(_itemConfig->Hard); }
    void HideBank() { _bank->Hide(); }
    void PlayAmbient();
    void OnGameStateChanged(const GameStateEvent& event);
    void OnWidgetRegistered(const WidgetProviderEvent& event);
    void OnWidgetUnregistered(const WidgetProviderEvent& event);
    void RefreshContentWidgets();
    /// Those of the live offers whose widget requirements hold.
    UI::Injections OfferWidgets() const;
    void OnOfferStart(const Offers::OfferEvent& event);
    void OnOfferFinish(const Offers::OfferEvent& event);

    Ref<Audio::IAudioManager> _audioManager;
    Ref<Bank::IBankManager> _bank;
    Ref<Items::ItemConfig> _itemConfig;
    Ref<Progression::IProgressionManager> _progression;
    Ref<Offers::OfferManager> _offers;
    std::vector<Ref<IWidgetProvider>> _widgetProviders;
    std::vector<Ref<UI::IInjectionProvider>> _injectionProviders;
    UI::Injections _contentWidgets;

    Audio::AudioReference _ambientSound;
    // Both wait until the first level is won.
    Ref<Entity> _collectButton;
    Ref<Entity> _biomeProgress;
    bool _isAmbientPlaying = false;
};

} // namespace Game
