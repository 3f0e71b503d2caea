#pragma once

#include "interfaces/Core.Interface.Advert/IAdvertManager.h"
#include "interfaces/Game.Interface.Bank/BankEvent.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"
#include "ui/Core.UI/SwitchMenu/AbstractSwitchButton.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"

namespace Game::Bank {

/// The shop's tab, through which the map opens the shop. Its badge shows while the shop's advert is ready.
class BankSwitchButton final : public UI::BadgedSwitchButton {
    ENGINE_TYPE(BankSwitchButton, UI::BadgedSwitchButton)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    /// While a lesson holds the screen, with the lock's notice.
    bool Refuses() override;
    bool Show(Task<>& task) override;
    bool Hide(Task<>& task) override;

private:
    RectTransform& Badge() override { return _notification->Owner().GetRect(); }
    void OnEnable() override { UpdateBadge(); }
    void OnUpdate() override;
    void OnShowRequest(const BankEvent& event);
    void UpdateBadge();

    Ref<UI::StateViewContainer> _notification;
    /// Seconds of real time.
    float _refreshInterval = 1;
    std::string _bankAdPlacement;

    Ref<IBankManager> _bankManager;
    Ref<UI::UITutorialLocker> _tutorialLocker;
    Ref<Advert::IAdvertManager> _advertManager;
    /// The request that is being handled.
    std::optional<BankEvent> _event;
    double _lastRefresh = 0;
};

} // namespace Game::Bank
