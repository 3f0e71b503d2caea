/*
 * Offers an interstitial when one of the configured triggers fires, unless the game has just
 * started, a purchase was made lately or the tutorial holds the lock. A trigger leads to Fire,
 * which checks readiness and queues an action rather than showing the advert directly. Purchase
 * events push back a moment shared by all these placements, and IsReady compares the clock with
 * it.
 */
#include "adverts/Game.Advert.Interstitial/InterstitialPlacement.h"

#include "adverts/Game.Advert.Interstitial/InterstitialQueueAction.h"
#include "engine/platform/Clock.h"
#include "shop/Core.Purchasing/PurchaseEvent.h"

namespace Game::Interstitial {
namespace {

/// Shared by all interstitial placements, in every scene.
struct PurchaseBlock {
    /// In real seconds since the start.
    double until = 0;
};

} // namespace

void InterstitialPlacementConfig::Describe(Fields& field) {
    field("Reward", Reward);
    field("InterstitialScreen", InterstitialScreen);
    field("InterstitialTimeout", InterstitialTimeout);
    field("PaymentTimeout", PaymentTimeout);
    field("StartupTimeout", StartupTimeout);
    field("Triggers", Triggers);
    Super::Describe(field);
}

const TypeInfo& InterstitialPlacementConfig::PlacementType() const {
    return TypeOf<InterstitialPlacement>();
}

void InterstitialPlacement::Inject(Injector& in) {
    Super::Inject(in);
    in(_triggerManager);
    in(_actionQueue);
    in(_tutorialLocker);
}

void InterstitialPlacement::Subscribe(Handlers& on) {
    using Purchasing::PurchaseEvent;
    // The start of a purchase already blocks adverts, and its end, good or bad, starts the timeout
    // anew.
    for (const std::string_view type : {PurchaseEvent::START, PurchaseEvent::SUCCESS, PurchaseEvent::FAILURE}) {
        on(type, &InterstitialPlacement::OnPurchase);
    }
}

bool InterstitialPlacement::IsReady(Advert::AdvertStatus& status) {
    const double now = RealTimeSinceStart();
    const bool young = now < Config().StartupTimeout;
    // With a StartupTimeout of 60, second 45 is refused and second 60 is not. The base class is
    // asked only after both timeouts have passed.
    if (young || now < PerRun<PurchaseBlock>().until) {
        Log::Warning("[Advert] Interstitial - SKIPPED due to {}", young ? "StartupTimeout" : "PaymentTimeout");
        status = Advert::AdvertStatus::Timeout;
        return false;
    }
    return Super::IsReady(status);
}

void InterstitialPlacement::OnInitialize() {
    for (const TriggerData& data : Config().Triggers) {
        _triggerManager->Bind(data.Trigger, this, Weakly(this, &InterstitialPlacement::Fire));
    }
}

void InterstitialPlacement::OnDispose() {
    for (const TriggerData& data : Config().Triggers) {
        // Undoes each binding by the same trigger and owner that OnInitialize used.
        _triggerManager->Unbind(data.Trigger, this);
    }
}

Task<> InterstitialPlacement::Fire() {
    // Readiness and the lock are checked after this wait, so they reflect the state at that later
    // phase, not when the trigger fired.
    co_await NextPhase(Phase::BeforeCanvases, Token());
    if (IsReady() && !_tutorialLocker->Locked()) {
        // It waits its turn, so that it never opens over another pop-up.
        _actionQueue->Enqueue(AdvertActionPriorities::Interstitial, std::make_shared<InterstitialQueueAction>(this));
    }
}

void InterstitialPlacement::OnPurchase(const Event& event) {
    double& until = PerRun<PurchaseBlock>().until;
    // The later moment wins, so a placement with a short timeout cannot cut a longer block: with
    // until at 300, a purchase at 200 and a timeout of 60 give 260, and 300 stays.
    until = std::max(until, RealTimeSinceStart() + Config().PaymentTimeout);
    Log::Info("[Advert] Interstitial - DISABLED by {} until {}", event.Type(), static_cast<float>(until));
}

} // namespace Game::Interstitial
