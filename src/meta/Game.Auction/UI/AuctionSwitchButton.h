#pragma once

#include "fx/Core.Fly/FlyReaction.h"
#include "meta/Game.Auction/AuctionManager.h"
#include "ui/Core.UI/Notices/Notificator.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"
#include "ui/Core.UI/SwitchMenu/AbstractSwitchButton.h"
#include "ui/Core.UI/Tooltips/TooltipController.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"

namespace Game::Auction {

/// The auction's tab, with a badge for when there is something to sell or to claim.
class AuctionSwitchButton final : public UI::BadgedSwitchButton {
    ENGINE_TYPE(AuctionSwitchButton, UI::BadgedSwitchButton)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    /// While a lesson holds the screen, or until the auction opens, which the tooltip counts down to.
    bool Refuses() override;
    bool Show(Task<>& task) override;
    bool Hide(Task<>& task) override;

private:
    RectTransform& Badge() override { return _notificator->Owner().GetRect(); }
    void OnEnable() override;
    void OnUpdate() override;
    void OnRequestAuctionShow();
    Task<> ReturnWhenClosed(std::shared_ptr<UI::IUILifecycle> window);
    void CheckUpdates();

    Ref<Entity> _tooltipAnchor;
    Ref<UI::StateViewContainer> _stateViewContainer;
    Ref<UI::Notificator> _notificator;
    Ref<Fly::FlyReactionBase> _flyItemReaction;
    /// Seconds of real time.
    float _checkInterval = 3;

    Ref<UI::UITutorialLocker> _tutorialLocker;
    Ref<UI::TooltipController> _tooltipController;
    Ref<AuctionManager> _auctionManager;
    Ref<Progression::IProgressionManager> _progressionManager;
    bool _notificatorShown = false;
    double _lastCheckTime = 0;
    /// The next opening is a tutorial's doing.
    bool _auto = false;
    /// It has opened the window, and the menu has not asked it to hide since.
    bool _isCurrent = false;
};

} // namespace Game::Auction
