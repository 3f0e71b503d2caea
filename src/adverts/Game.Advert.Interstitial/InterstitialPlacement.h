#pragma once

#include "adverts/Core.Advert/AdvertPlacementInterstitial.h"
#include "app/Core.ActionQueue/IActionQueue.h"
#include "app/Core.Triggers/TriggerData.h"
#include "app/Core.Triggers/TriggerManager.h"
#include "economy/Core.Rewards/Reward.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"

namespace Game::Interstitial {

class InterstitialPlacementConfig final : public Advert::AdvertPlacementConfig {
    ENGINE_TYPE(InterstitialPlacementConfig, Advert::AdvertPlacementConfig)

    void Describe(Fields& field) override;

    const TypeInfo& PlacementType() const override;
    Advert::AdvertType GetAdvertType() const override { return Advert::AdvertType::Interstitial; }

    /// Null or empty when watching pays nothing.
    std::shared_ptr<Rewards::Reward> Reward;
    /// Announces the advert, if set.
    TemplateReference InterstitialScreen;
    /// Seconds for which that screen stays.
    int InterstitialTimeout = 0;
    // Seconds without interstitials: after any step of a purchase, and after the game has started.
    int PaymentTimeout = 0;
    int StartupTimeout = 0;
    /// Their own requirements do not count.
    std::vector<TriggerData> Triggers;
};

/// The advert that comes unasked, when one of its triggers fires and it is ready. It takes its turn among the pop-ups.
class InterstitialPlacement final
    : public Advert::AdvertPlacementOf<InterstitialPlacementConfig, Advert::AdvertPlacementInterstitial> {
    ENGINE_TYPE(InterstitialPlacement, Advert::AdvertPlacementInterstitial)

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    using Super::IsReady;
    bool IsReady(Advert::AdvertStatus& status) override;

private:
    void OnInitialize() override;
    void OnDispose() override;

    Task<> Fire();
    void OnPurchase(const Event& event);

    Ref<TriggerManager> _triggerManager;
    Ref<IActionQueue> _actionQueue;
    Ref<UI::UITutorialLocker> _tutorialLocker;
};

} // namespace Game::Interstitial
