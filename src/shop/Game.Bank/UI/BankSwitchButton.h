#pragma once

#include "interfaces/Core.Interface.Advert/IAdvertManager.h"
#include "interfaces/Game.Interface.Bank/BankEvent.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"
#include "ui/Core.UI/SwitchMenu/AbstractSwitchButton.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"

namespace Game::Bank {

/// The shop's tab, through which the map opens the shop. Its badge shows while the shop's advert is ready.
class BankSwitchButton final : public UI::AbstractSwitchButton {
    ENGINE_TYPE(BankSwitchButton, UI::AbstractSwitchButton)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    bool Show(Task<>& task) override;
    bool Hide(Task<>& task) override;
    void OnStartTransitionShow() override { MoveBadge(_notification->Owner().GetRect(), _activeNotificationPosition); }
    void OnStartTransitionHide() override {
        MoveBadge(_notification->Owner().GetRect(), _inactiveNotificationPosition);
    }

private:
    void OnEnable() override { UpdateBadge(); }
    void OnUpdate() override;
    void OnShowRequest(const BankEvent& event);
    void UpdateBadge();

    Ref<UI::StateViewContainer> _notification;
    /// Seconds of real time.
    float _refreshInterval = 1;
    std::string _bankAdPlacement;
    Vec2 _inactiveNotificationPosition{122, 122};
    Vec2 _activeNotificationPosition{203, 122};

    Ref<IBankManager> _bankManager;
    Ref<UI::UITutorialLocker> _tutorialLocker;
    Ref<Advert::IAdvertManager> _advertManager;
    /// The request that is being handled.
    std::optional<BankEvent> _event;
    double _lastRefresh = 0;
};

} // namespace Game::Bank
