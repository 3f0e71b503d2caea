/*
 * Declares the pop-up that the queue runs for an interstitial placement. The queue's call ends up
 * in Execute, which hands a locked placement to Play; the managers arrive by injection before
 * that.
 */
#pragma once

#include "adverts/Game.Advert.Interstitial/InterstitialPlacement.h"
#include "app/Core.ActionQueue/QueueAction.h"
#include "economy/Core.Items.UI/ItemsTransactionFly.h"
#include "economy/Core.Rewards/RewardManager.h"

namespace Game::Interstitial {

struct AdvertActionPriorities {
    static constexpr std::string_view Interstitial = "Interstitial";
};

/// The announcement, the advert, and the reward for it.
class InterstitialQueueAction final : public QueueAction, public IQueueActionSingleton {
    ENGINE_TYPE(InterstitialQueueAction, QueueAction)

    explicit InterstitialQueueAction(Ref<InterstitialPlacement> placement) : _placement(std::move(placement)) {}

    void Inject(Injector& in) override;

private:
    Task<> Execute(CancellationToken token) override;
    Task<> Play(std::shared_ptr<InterstitialPlacement> placement, CancellationToken token);

    Ref<UI::WindowManager> _windowManager;
    Ref<Rewards::RewardManager> _rewardManager;
    // Injected as optional, so it may be null, and then the advert does not wait for items to
    // land.
    Ref<Core::Items::ItemsTransactionFly> _flights;
    Ref<InterstitialPlacement> _placement;
};

} // namespace Game::Interstitial
