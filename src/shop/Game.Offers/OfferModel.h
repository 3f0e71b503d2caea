#pragma once

#include "app/Core.Cheats/CheatItems.h"
#include "app/Core.Requirements/RequirementChecker.h"
#include "economy/Core.Rewards/UI/RewardScreenModel.h"
#include "interfaces/Core.Interface.UI/IUILifecycle.h"
#include "shop/Core.Purchasing/PurchaseManager.h"
#include "shop/Game.Offers/OfferEvent.h"
#include "shop/Game.Offers/OfferProfile.h"
#include "shop/Game.Offers/OfferTimer.h"

namespace Game::Offers {

class IOfferWidgetFactory;
class IOfferWindowFactory;
class OfferTracker;
class OfferWidgetModel;
class OfferWindowModel;

/// One live offer: a produced definition bound to its record, with its segment, timer, window and purchases. Its
/// controller makes and drives it. The inventory hands it the purchases whose source is its `ID`.
///
/// A subclass overrides the protected virtual operations; a definition names the class through `ModelType`.
class OfferModel : public Object, public IEventListener, public Purchasing::IInventoryHandler {
    ENGINE_TYPE(OfferModel, Object)

    OfferModel() = default;
    ~OfferModel() override;

    /// Called once by the factory, before the injection.
    void Prepare(std::shared_ptr<OfferConfig> config, OfferRecordPtr record, std::shared_ptr<OfferParams> params);
    void Inject(Injector& in) override;

    const std::shared_ptr<OfferConfig>& Config() const { return _config; }
    const OfferRecordPtr& Record() const { return _record; }
    const std::shared_ptr<OfferParams>& Params() const { return _params; }
    OfferTimer& Timer() const { return *_timer; }

    /// The definition's asset name.
    std::string Type() const;
    /// "{type}_{number}"; also the source of its real-money purchases.
    std::string ID() const override;
    /// The chosen segment, or null.
    OfferSegmentPtr Segment() const;
    /// "Unknown" without a segment.
    std::string SegmentID() const;
    OfferStatus Status() const { return _record->Status(); }
    std::int64_t Countdown() const { return _timer->Countdown(); }
    bool IsExpired() const { return _timer->IsExpired(); }
    bool IsProduce() const { return _record->ProduceTimestamp() > 0; }
    bool IsFulfill() const { return _record->IsFulfill(); }
    bool IsDispose() const { return _disposed; }
    /// Every product of the segment is bought out, or the segment's limit of purchases is reached.
    bool IsPurchased() const;
    bool Mutex() const { return _timer->Mutex(); }
    void SetMutex(bool mutex) { _timer->SetMutex(mutex); }
    /// Ends when the offer is fulfilled; cancelled when the model is destroyed.
    Task<> Completion() const { return _completion.GetTask(); }
    /// Cancelled when the model is destroyed or disposed.
    CancellationToken Token() const { return _cancellation.Token(); }

    /// Chooses the segment and, the first time, produces the record. False when no segment qualifies.
    bool Initialize(const std::string& source);
    /// The first call stores the status; every call completes the model.
    void Fulfill(OfferStatus status, const std::string& source);
    /// Ends the model without a status.
    void Destroy();
    /// Waits until no window or shop holds the offer, then lets it go.
    Task<> Dispose();

    /// Buys a product of the segment: real money, currency, or the subclass's own way. A bought-out product gives
    /// "failure" before anything is paid.
    Task<OfferPurchase> Purchase(OfferProductPtr product, std::string source);
    /// Grants a successful purchase's reward, behind a reward screen unless `silent`. The screen, or null.
    std::shared_ptr<UI::IUILifecycle> ApplyReward(const OfferPurchase& purchase, bool silent);

    /// Shows the offer's window, or gives the one that is on screen. Null when no window can be made or shown.
    std::shared_ptr<UI::IUILifecycle> Display(std::string source);
    /// Null when no factory makes one; `unchecked` skips the factory's requirements.
    std::shared_ptr<OfferWindowModel> GetWindow(const std::string& source, bool unchecked) const;
    std::shared_ptr<OfferWidgetModel> GetWidget(bool unchecked) const;

    virtual bool IsProductPurchased(const OfferProduct& product) const { return _record->IsPurchased(product); }
    /// Can a window be made for this source.
    virtual bool CanDisplay(const std::string& source) const;
    /// The admin items of the cheat list.
    virtual CheatItems Cheats();

    int Priority() const override { return 0; }
    /// A purchase of the segment's real-money product that completed with nobody waiting.
    bool Handle(const Purchasing::Purchase& purchase) override;

    bool IsListenerActive() const override { return !_disposed && IsProduce(); }
    bool IsListenerKilled() const override { return _disposed || IsFulfill(); }

protected:
    virtual void OnInitialize() {}
    virtual void OnProduce(const std::string& /*source*/) {}
    /// For a product that is neither a real-money product nor a pack. The base fails.
    virtual Task<OfferPurchase> PurchaseInternal(OfferProductPtr product, std::string source);
    virtual void OnPurchaseSuccess(const OfferPurchase& purchase);
    virtual void OnPurchaseFailure(const OfferPurchase& purchase);
    virtual void OnPurchaseCancel(const OfferPurchase& purchase);
    virtual void OnFulfill(const std::string& /*source*/) {}
    virtual void OnDispose() {}
    /// Whether a handed-over purchase of that product is accepted.
    virtual bool Handle(const OfferProduct& /*product*/) { return true; }
    /// Each time its window has finished showing.
    virtual void OnDisplay(const std::string& /*source*/) {}
    /// The reward screen of a purchase whose definition sets none: thanks for what was paid for, and a gift for a free
    /// pack.
    virtual std::shared_ptr<Rewards::RewardScreenModel> DefaultRewardScreen(const OfferPurchase& purchase,
                                                                            const Rewards::RewardModel& reward) const;

    OfferTracker& Tracker() const { return *_tracker; }
    Requirements::RequirementChecker& Checker() const { return *_checker; }
    Rewards::RewardManager& RewardManager() const { return *_rewardManager; }
    UI::WindowManager& WindowManager() const { return *_windowManager; }
    EventDispatcher& Dispatcher() const { return *_dispatcher; }

private:
    Task<OfferPurchase> PurchaseProduct(OfferProductPtr product, std::string source);
    Task<OfferPurchase> PurchaseIAP(std::shared_ptr<OfferProductIAP> product, std::string source);
    OfferPurchase PurchasePack(const std::shared_ptr<OfferProductPack>& product, const std::string& source);
    /// The screen that shows the reward of a purchase that has one: the definition's, or else the default.
    std::shared_ptr<Rewards::RewardScreenModel> RewardScreen(const OfferPurchase& purchase) const;
    void ShowFailureAlert(bool offline);
    Task<> WatchWindow(std::shared_ptr<UI::IUILifecycle> window, std::string source);
    /// The current balance's segment with that GUID, or null.
    OfferSegmentPtr FindSegment(const std::string& guid) const;
    OfferSegmentPtr ChooseSegment() const;

    Ref<EventDispatcher> _dispatcher;
    Ref<Rewards::RewardManager> _rewardManager;
    Ref<UI::WindowManager> _windowManager;
    Ref<OfferTracker> _tracker;
    Ref<Requirements::RequirementChecker> _checker;
    Ref<Purchasing::PurchaseManager> _purchaseManager;
    Ref<Items::ItemManager> _itemManager;
    std::vector<Ref<IOfferWidgetFactory>> _widgetFactories;
    std::vector<Ref<IOfferWindowFactory>> _windowFactories;

    std::shared_ptr<OfferConfig> _config;
    OfferRecordPtr _record;
    std::shared_ptr<OfferParams> _params;
    std::shared_ptr<OfferTimer> _timer;
    CompletionSource<> _completion;
    CancellationSource _cancellation;
    CancellationRegistration _completionCancellation;
    std::shared_ptr<UI::IUILifecycle> _window;
    bool _disposed = false;
};

using OfferModelPtr = std::shared_ptr<OfferModel>;

} // namespace Game::Offers
