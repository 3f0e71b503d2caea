/*
 * Runs one offer from its binding to a definition and record until it is fulfilled or disposed.
 * Prepare must come first, because the other methods read the config, record and timer it sets;
 * Initialize then fixes the segment and stamps the record once. Purchase picks a payment path by
 * product type, and the result goes to a success, failure or cancel hook. A success is saved in
 * the record and, once nothing is left to buy, leads to Fulfill, which completes the task behind
 * Completion. The timer's mutex links display to disposal: WatchWindow holds it while a window is
 * up, and Dispose waits for it to clear.
 */
#include "shop/Game.Offers/OfferModel.h"

#include "economy/Core.Items/PackExtensions.h"
#include "foundation/Core.Common/Device.h"
#include "foundation/Core.Common/PayloadGenerator.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "shop/Core.Purchasing/PurchaseScreens.h"
#include "shop/Game.Offers/OfferFactory.h"
#include "shop/Game.Offers/OfferTracker.h"
#include "shop/Game.Offers/UI/OfferWidgetModel.h"
#include "shop/Game.Offers/UI/OfferWindowModel.h"

namespace Game::Offers {

using namespace Purchasing;

namespace {

// The reward is left empty here. The two paths that sell something, PurchaseIAP and PurchasePack,
// fill it in after a success.
OfferPurchase MakePurchase(OfferProductPtr product, std::string payload, std::string source, std::string_view result) {
    return {std::move(product), std::move(payload), std::move(source), std::string(result), std::nullopt};
}

} // namespace

OfferModel::~OfferModel() = default;

void OfferModel::Prepare(std::shared_ptr<OfferConfig> config, OfferRecordPtr record,
                         std::shared_ptr<OfferParams> params) {
    _config = std::move(config);
    _record = std::move(record);
    _params = params ? std::move(params) : OfferParams::Default();
    // A definition may name no timer type, or one that does not create an OfferTimer. Both cases
    // fall through to the DummyTimer, so the rest of the class can use the timer without a null
    // check.
    const TypeInfo* timerType = Require(_config).Timing()->TimerType();
    _timer = timerType ? std::dynamic_pointer_cast<OfferTimer>(timerType->Create()) : nullptr;
    if (!_timer) {
        _timer = std::make_shared<DummyTimer>();
    }
    _timer->Prepare(_config, _record, _params);
    // The callback captures a copy of the completion source rather than the model, so it does not
    // depend on the model's lifetime. After Fulfill has set the result, a later cancel leaves that
    // result as it is.
    _completionCancellation =
        _cancellation.Token().Register([completion = _completion] { completion.TrySetCancelled(); });
}

void OfferModel::Inject(Injector& in) {
    in(_dispatcher);
    in(_rewardManager);
    in(_windowManager);
    in(_tracker);
    in(_checker);
    in(_purchaseManager);
    in(_itemManager);
    in.All(_widgetFactories);
    in.All(_windowFactories);
}

std::string OfferModel::Type() const {
    return _config->Type();
}

std::string OfferModel::ID() const {
    return fmt::format("{}_{}", Type(), _record->Number());
}

// Looked up again at each call, since the record holds only the GUID. A segment that has left the
// balance therefore gives null here, and the next Initialize chooses another.
OfferSegmentPtr OfferModel::Segment() const {
    return FindSegment(_record->SegmentGUID());
}

std::string OfferModel::SegmentID() const {
    const OfferSegmentPtr segment = Segment();
    return segment ? segment->ID() : "Unknown";
}

bool OfferModel::IsPurchased() const {
    const OfferSegmentPtr segment = Segment();
    if (!segment) {
        return false;
    }
    const OfferProducts products = segment->Products();
    // A null entry makes this test false, while an empty product list makes it true.
    if (std::ranges::all_of(
            products, [this](const OfferProductPtr& product) { return product && IsProductPurchased(*product); })) {
        return true;
    }
    // A limit of zero or less means no cap. With a limit of 3, two saved purchases leave the offer
    // open and the third closes it, even if single products could still be bought.
    return segment->Limit > 0 && std::ssize(_record->Purchases()) >= segment->Limit;
}

OfferSegmentPtr OfferModel::FindSegment(const std::string& guid) const {
    return IsBlank(guid) ? nullptr : _config->Balance()->FindSegment(guid);
}

// List order is the priority: the first segment whose requirements pass wins, so a broad segment
// placed early hides the narrower ones after it.
OfferSegmentPtr OfferModel::ChooseSegment() const {
    for (const OfferSegmentPtr& segment : _config->Balance()->Segmentation) {
        if (segment && _checker->Check(segment->Requirements)) {
            return segment;
        }
    }
    return nullptr;
}

bool OfferModel::Initialize(const std::string& source) {
    // A stored segment that still resolves is kept without checking its requirements again, so a
    // player does not change segment between sessions. On failure the record is left untouched.
    if (!Segment()) {
        const OfferSegmentPtr segment = ChooseSegment();
        if (!segment) {
            Log::Error("[Offer] {} - Initialize - segment NOT determined!", ID());
            return false;
        }
        _record->SetSegmentGUID(segment->GUID);
    }
    // The stored timestamp is what makes production happen once per record. It is set before
    // OnProduce, so IsProduce is already true inside the hook, whereas OnInitialize below runs on
    // each successful call.
    if (_record->ProduceTimestamp() <= 0) {
        Log::Info("[Offer] {} - Produce with status {} - {}", ID(), EnumName(OfferStatus::Initial), source);
        _record->SetProduceTimestamp(TimeMachine::NowUnixSeconds());
        _record->SetStatus(OfferStatus::Initial);
        OnProduce(source);
        _tracker->Track("offer_produce", *this, source);
    }
    Log::Info("[Offer] {} - Initialize with {} ({}) segment - {}", ID(), SegmentID(), _record->SegmentGUID(), source);
    OnInitialize();
    return true;
}

void OfferModel::Fulfill(OfferStatus status, const std::string& source) {
    // The first status wins: a Timeout that arrives after Success changes neither the record nor
    // the tracking. The completion lies outside the test, so a model whose record was fulfilled
    // earlier still completes.
    if (!IsFulfill()) {
        Log::Info("[Offer] {} - Fulfill with status {} - {}", ID(), EnumName(status), source);
        _record->SetFulfillTimestamp(_timer->DoFulfill(status));
        _record->SetStatus(status);
        OnFulfill(source);
        _tracker->Track("offer_fulfill", *this, source);
    }
    _completion.TrySetResult();
}

// Cancelling the token also cancels the completion through the callback registered in Prepare.
// Unlike Dispose, this neither waits for the mutex nor sets the disposed flag.
void OfferModel::Destroy() {
    _cancellation.Cancel();
}

Task<> OfferModel::Dispose() {
    if (Mutex()) {
        co_await Until([this] { return !Mutex(); });
    }
    Log::Info("[Offer] {} - Dispose!", ID());
    // The token is cancelled before OnDispose, so a subclass finds it already cancelled there. The
    // disposed flag comes last, and IsDispose stays false while the wait above is going on.
    _cancellation.Cancel();
    OnDispose();
    _disposed = true;
}

Task<OfferPurchase> OfferModel::Purchase(OfferProductPtr product, std::string source) {
    // Held across the await below so that the model outlives a long store dialogue even if its
    // other owners let go. The same pointer goes into the event.
    const std::shared_ptr<OfferModel> self = Share(this);
    OfferPurchase purchase;
    if (!product || IsProductPurchased(*product)) {
        // Nothing is paid for what can no longer be had.
        Log::Warning("[Offer] {} purchase refused: {} is bought out", ID(), product ? product->ID : "nothing");
        purchase = MakePurchase(product, PayloadGenerator::Generate(), source, OfferPurchase::FAILURE);
    } else {
        _tracker->Track("offer_purchase", *this, *product, source);
        purchase = co_await PurchaseProduct(product, source);
    }
    // The order matters to listeners: the reward is stored first, then the event goes out, and
    // only then does OnPurchaseSuccess save the purchase and perhaps fulfill the offer. A handler
    // that runs during the dispatch still sees the record without this purchase. Storing is
    // separate from granting, which ApplyReward does.
    if (purchase.Result == OfferPurchase::SUCCESS) {
        if (purchase.Reward) {
            _rewardManager->Store(*purchase.Reward, *RewardScreen(purchase));
        }
        _dispatcher->Dispatch(OfferEvent(OfferEvent::SUCCESS, self));
        OnPurchaseSuccess(purchase);
    } else if (purchase.Result == OfferPurchase::FAILURE) {
        OnPurchaseFailure(purchase);
    } else if (purchase.Result == OfferPurchase::CANCEL) {
        OnPurchaseCancel(purchase);
    }
    co_return purchase;
}

// A pack is settled at once and wrapped in a finished task, while real money waits for the store.
// Whatever matches neither cast goes to the subclass through PurchaseInternal.
Task<OfferPurchase> OfferModel::PurchaseProduct(OfferProductPtr product, std::string source) {
    if (auto iap = std::dynamic_pointer_cast<OfferProductIAP>(product)) {
        return PurchaseIAP(std::move(iap), std::move(source));
    }
    if (auto pack = std::dynamic_pointer_cast<OfferProductPack>(product)) {
        return Task<OfferPurchase>::FromResult(PurchasePack(pack, source));
    }
    return PurchaseInternal(std::move(product), std::move(source));
}

Task<OfferPurchase> OfferModel::PurchaseIAP(std::shared_ptr<OfferProductIAP> product, std::string source) {
    const PurchaseStatistic statistic{.Campaign = ID(),
                                      .Category = PurchaseCategory::OFFER,
                                      .Type = Type(),
                                      .Item = product->ID,
                                      .Segment = SegmentID()};
    // The offer's ID is passed as the source, so that a purchase which completes later can be
    // handed back to this offer through Handle.
    const PurchaseResult result = co_await _purchaseManager->Purchase(ID(), product->Product, statistic);
    // Without a purchase from the store, as may happen on failure, a fresh payload is generated so
    // that the result still carries one.
    const std::string payload = result.Purchase ? result.Purchase->Payload : PayloadGenerator::Generate();
    switch (result.Status) {
    case PurchaseStatus::Success: {
        Log::Info("[Offer] Purchase Success: {}", product->ID);
        OfferPurchase purchase = MakePurchase(product, payload, source, OfferPurchase::SUCCESS);
        purchase.Reward.emplace(payload, product->GetReward(), Items::TransactionSource::OFFER);
        co_return purchase;
    }
    case PurchaseStatus::Failure:
        Log::Warning("[Offer] Purchase Failure: {} - reason: {}", product->ID, EnumName(result.Reason));
        // Only a cancel by the user becomes CANCEL; other reasons count as failures. The two
        // results lead to different tracking events and, when offline, to different alerts.
        co_return MakePurchase(product, payload, source,
                               result.Reason == StoreFailureReason::UserCancelled ? OfferPurchase::CANCEL
                                                                                  : OfferPurchase::FAILURE);
    case PurchaseStatus::Timeout:
        Log::Warning("[Offer] Purchase Timeout: {}", product->ID);
        co_return MakePurchase(product, payload, source, OfferPurchase::FAILURE);
    }
    Log::Error("[Offer] Purchase Failure: {} - unknown status: {}", product->ID, EnumName(result.Status));
    co_return MakePurchase(product, payload, source, OfferPurchase::FAILURE);
}

OfferPurchase OfferModel::PurchasePack(const std::shared_ptr<OfferProductPack>& product, const std::string& source) {
    // The price is negated because the transaction adds its items: a price of 100 coins is applied
    // as -100. The reward below reuses the transaction's payload, which ties the payment and the
    // grant together.
    const Items::Transaction transaction(Items::Negate(product->Price), Items::TransactionSource::OFFER);
    if (!_itemManager->Apply(transaction)) {
        Log::Info("[Offer] {} purchase failure: {} with reason: no enough currency", ID(), product->ID);
        return MakePurchase(product, transaction.Payload, source, OfferPurchase::FAILURE);
    }
    Log::Info("[Offer] {} purchase success: {}", ID(), product->ID);
    OfferPurchase purchase = MakePurchase(product, transaction.Payload, source, OfferPurchase::SUCCESS);
    purchase.Reward.emplace(transaction.Payload, product->GetReward(), Items::TransactionSource::OFFER);
    return purchase;
}

Task<OfferPurchase> OfferModel::PurchaseInternal(OfferProductPtr product, std::string source) {
    co_return MakePurchase(std::move(product), PayloadGenerator::Generate(), std::move(source), OfferPurchase::FAILURE);
}

void OfferModel::OnPurchaseSuccess(const OfferPurchase& purchase) {
    _tracker->Track("offer_purchase_success", *this, *purchase.Product, purchase.Payload, purchase.Source);
    _record->SavePurchase(*purchase.Product);
    // Checked after SavePurchase so that the purchase just made counts. With a limit of 1, the
    // first purchase fulfills the offer here.
    if (IsPurchased()) {
        Fulfill(OfferStatus::Success, purchase.Source);
    }
}

void OfferModel::OnPurchaseFailure(const OfferPurchase& purchase) {
    // The product is null when Purchase was asked to buy nothing. Such a failure is not tracked,
    // and the cast below then gives null, so the player gets the general alert even when offline.
    if (purchase.Product) {
        _tracker->Track("offer_purchase_failure", *this, *purchase.Product, purchase.Source);
    }
    const bool isIAP = dynamic_cast<const IOfferProductIAP*>(purchase.Product.get()) != nullptr;
    _windowManager->Show(!Device::IsNetworkReachable() && isIAP ? MakeOfflineAlert() : MakeFailureAlert());
}

void OfferModel::OnPurchaseCancel(const OfferPurchase& purchase) {
    _tracker->Track("offer_purchase_cancel", *this, *purchase.Product, purchase.Source);
    _windowManager->Show(MakeFailureAlert());
}

bool OfferModel::Handle(const Purchasing::Purchase& purchase) {
    const OfferSegmentPtr segment = Segment();
    if (!segment) {
        return false;
    }
    for (const OfferProductPtr& product : segment->Products()) {
        const auto* iap = dynamic_cast<const IOfferProductIAP*>(product.get());
        // Matched by store product ID, and the first match decides: if the subclass refuses it,
        // later products are not tried. Null entries and products not sold for real money fail the
        // cast and are skipped.
        if (iap && iap->GetProduct().ID == purchase.Product.ID) {
            if (!Handle(*product)) {
                return false;
            }
            // Goes straight to the hook rather than through Purchase, so the purchase is tracked
            // and saved and may fulfill the offer, but it carries no reward and no event is
            // dispatched from here.
            OnPurchaseSuccess(MakePurchase(product, purchase.Payload, std::string(OfferPurchase::INVENTORY),
                                           OfferPurchase::INVENTORY));
            return true;
        }
    }
    return false;
}

std::shared_ptr<UI::IUILifecycle> OfferModel::ApplyReward(const OfferPurchase& purchase, bool silent) {
    if (!purchase.Reward) {
        return nullptr;
    }
    const Rewards::RewardModel& reward = *purchase.Reward;
    if (silent) {
        _rewardManager->Apply(reward);
        return nullptr;
    }
    return _rewardManager->Apply(reward, RewardScreen(purchase));
}

// The purchase must have a reward, since it is dereferenced unchecked; both callers test for it
// first. A definition's screen that yields no model falls back to the default.
std::shared_ptr<Rewards::RewardScreenModel> OfferModel::RewardScreen(const OfferPurchase& purchase) const {
    const Rewards::RewardModel& reward = *purchase.Reward;
    std::shared_ptr<Rewards::RewardScreenModel> screen;
    if (const auto& rewardScreen = _config->RewardScreen()) {
        screen = rewardScreen->GetModel(reward);
    }
    return screen ? screen : DefaultRewardScreen(purchase, reward);
}

// A pack without a price was a present, and is not thanked for as a purchase.
std::shared_ptr<Rewards::RewardScreenModel> OfferModel::DefaultRewardScreen(const OfferPurchase& purchase,
                                                                            const Rewards::RewardModel& reward) const {
    // A product that is not a pack, or is null, fails the cast and gets the purchase screen.
    const auto* pack = dynamic_cast<const OfferProductPack*>(purchase.Product.get());
    return pack && pack->Price.empty() ? MakeGiftScreen(reward) : MakePurchaseScreen(reward);
}

std::shared_ptr<OfferWindowModel> OfferModel::GetWindow(const std::string& source, bool unchecked) const {
    const auto self = std::const_pointer_cast<OfferModel>(Share(this));
    for (const Ref<IOfferWindowFactory>& factory : _windowFactories) {
        // The first factory that accepts the offer decides. If it then returns no window, for
        // instance because its requirements fail, the later factories are not asked.
        if (factory->CanCreate(*this)) {
            auto window = factory->CreateWindow(self, unchecked);
            if (window) {
                window->WithSource(source);
            }
            return window;
        }
    }
    return nullptr;
}

std::shared_ptr<OfferWidgetModel> OfferModel::GetWidget(bool unchecked) const {
    const auto self = std::const_pointer_cast<OfferModel>(Share(this));
    for (const Ref<IOfferWidgetFactory>& factory : _widgetFactories) {
        if (factory->CanCreate(*this)) {
            return factory->CreateWidget(self, unchecked);
        }
    }
    return nullptr;
}

bool OfferModel::CanDisplay(const std::string& source) const {
    // Builds a real window and drops it, so a call costs as much as making one and runs the
    // factory's checks.
    return GetWindow(source, false) != nullptr;
}

std::shared_ptr<UI::IUILifecycle> OfferModel::Display(std::string source) {
    if (_window) {
        return _window;
    }
    const std::shared_ptr<OfferWindowModel> window = GetWindow(source, false);
    if (!window) {
        return nullptr;
    }
    _windowManager->Show(window);
    // Counted as soon as the window is handed over, whereas the timestamp and the tracking event
    // wait in WatchWindow until it has finished showing.
    _record->IncreaseDisplayCount();
    WatchWindow(window, std::move(source)).Forget();
    return window;
}

Task<> OfferModel::WatchWindow(std::shared_ptr<UI::IUILifecycle> window, std::string source) {
    SetMutex(true);
    _window = window;
    // Runs however the coroutine ends, including by an exception from either await. Without it, a
    // failed window would keep the mutex set, Dispose would wait forever, and Display would keep
    // returning the dead window.
    const Finally release([this] {
        _window = nullptr;
        SetMutex(false);
    });
    co_await window->ShowCompletion();
    _record->SetDisplayTimestamp(TimeMachine::NowUnixSeconds());
    OnDisplay(source);
    _tracker->Track("offer_display", *this, source);
    co_await window->HideCompletion();
    // Overwrites the time written on showing: a window shown at 1000 and hidden at 1060 leaves
    // 1060, so time since the last display is counted from its closing.
    _record->SetDisplayTimestamp(TimeMachine::NowUnixSeconds());
}

CheatItems OfferModel::Cheats() {
    using namespace Core::Cheats;
    // These go through the ordinary Fulfill, so once a status is stored, pressing another button
    // does not replace it.
    const auto fulfill = [this](std::string label, OfferStatus status) {
        return Hiding(std::move(label), Weakly(this, [this, status] { Fulfill(status, "Admin"); }));
    };
    return {
        Row("", {fulfill("Fulfill Applied", OfferStatus::Applied), fulfill("Fulfill Timeout", OfferStatus::Timeout)}),
        Row("", {fulfill("Fulfill Success", OfferStatus::Success), fulfill("Fulfill Failure", OfferStatus::Failure)}),
        Make<Text>("Active Segment: " + SegmentID()),
    };
}

} // namespace Game::Offers
