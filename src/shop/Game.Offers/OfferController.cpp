/*
 * Runs the life of one offer, from its record in the profile to the disposal of its model.
 * Initialize resumes an unfinished record if there is one; later models come from Produce, called
 * directly or by a queued ProduceOfferAction. Produce starts two loose tasks for a model: Process,
 * which makes it live and waits for its end, and Observe, which ends it on timeout. Both meet in
 * the model's completion, and _model is the shared state that decides whether producing or
 * displaying is possible. Queued actions check that state again when their turn comes.
 */
#include "shop/Game.Offers/OfferController.h"

namespace Game::Offers {

void OfferController::Prepare(std::shared_ptr<OfferConfig> config, std::shared_ptr<OfferParams> params) {
    _config = std::move(config);
    _params = std::move(params);
}

void OfferController::Inject(Injector& in) {
    in(_dispatcher);
    in(_profileManager);
    in(_purchaseManager);
    in(_inventoryManager);
    in(_factory);
    in(_actionQueue);
    in(_checker);
}

OfferProfile& OfferController::Profile() const {
    return *_profileManager->Get<OfferProfile>();
}

void OfferController::Initialize() {
    std::vector<Purchasing::Product> products;
    // Gathers the store products of every segment, not just of the one a player would get. A null
    // segment counts as empty, and products that are not in-app purchases are passed over by the
    // cast.
    for (const OfferSegmentPtr& segment : _config->Balance()->Segmentation) {
        for (const OfferProductPtr& product : segment ? segment->Products() : OfferProducts{}) {
            if (const auto* iap = dynamic_cast<const IOfferProductIAP*>(product.get())) {
                products.push_back(iap->GetProduct());
            }
        }
    }
    // The fetch is not awaited, so a resumed offer may be live before the store's data has
    // arrived.
    if (!products.empty()) {
        _purchaseManager->Fetch(std::move(products)).Forget();
    }
    // Restoring comes before the install hook, so a subclass that looks at Model() there already
    // sees a resumed offer.
    Restore();
    OnInstall();
}

void OfferController::Restore() {
    const OfferReference reference = _config->Reference();
    for (const OfferRecordPtr& record : Profile().Offers()) {
        // Only the first unfinished record of this definition is resumed. The loop stops there
        // even if the model fails to initialise, and that record stays in the profile because
        // Produce erases only records it has made.
        if (record && record->Reference() == reference && !record->IsFulfill()) {
            Produce("Register", record);
            return;
        }
    }
}

OfferModelPtr OfferController::Produce(const std::string& source, OfferRecordPtr record) {
    // At most one model is live at a time: a second call gets the running one, and its own source
    // and record are ignored.
    if (_model) {
        return _model;
    }
    const bool initial = record == nullptr;
    if (initial) {
        record = Profile().Create(_config->Reference(), _config->Retention());
    }
    // A record that this call made would stand for an offer that never was.
    const auto eraseMade = [&] {
        if (initial) {
            Profile().Erase(record);
        }
    };
    const OfferModelPtr model = _factory->Create(_config, record, _params);
    bool initialized = false;
    try {
        initialized = model->Initialize(source);
    } catch (...) {
        // Initialize can fail by throwing or by returning false, and a new record is erased in
        // both cases.
        eraseMade();
        throw;
    }
    if (!initialized) {
        eraseMade();
        return nullptr;
    }
    // Process has to come first: it sets _model ahead of its first await, and the return below
    // reads that field, not the local one.
    Process(model).Forget();
    Observe(model).Forget();
    OnProduce(source, initial);
    return _model;
}

Task<> OfferController::Process(OfferModelPtr model) {
    _model = model;
    OnProcessStart();
    _dispatcher->Dispatch(OfferEvent(OfferEvent::PRODUCE, model));
    _inventoryManager->AddHandler(Ref<Purchasing::IInventoryHandler>(model));
    // Settled hands the error back as a value instead of throwing it, so the handler is removed
    // and the model disposed however the offer ended. FULFILL is raised only for an ending without
    // error; Cleanup and Dispose raise DESTROY themselves.
    const std::exception_ptr ending = co_await model->Completion().Settled();
    if (!ending) {
        _dispatcher->Dispatch(OfferEvent(OfferEvent::FULFILL, model));
    }
    _inventoryManager->RemoveHandler(Ref<Purchasing::IInventoryHandler>(model));
    OnProcessFinal();
    // The field is cleared before disposal is awaited, so a new model can be produced while this
    // one is still being disposed. The comparison keeps such a newer model from being cleared by
    // the older one's task.
    if (_model == model) {
        _model = nullptr;
    }
    const std::exception_ptr disposal = co_await model->Dispose().Settled();
    // The error of the ending goes before that of the disposal, and cancellations are dropped. If
    // the ending was cancelled and the disposal failed, the disposal's error is the one rethrown.
    for (const std::exception_ptr& error : {ending, disposal}) {
        if (error && !IsCancellation(error)) {
            std::rethrow_exception(error);
        }
    }
}

Task<> OfferController::Observe(OfferModelPtr model) {
    // The watch ends with its model: a model that was destroyed or let go never times out.
    while (!model->IsFulfill() && !model->IsDispose() && !model->Token().IsCancelled()) {
        if (model->IsExpired()) {
            model->Fulfill(OfferStatus::Timeout, "Observe");
            co_return;
        }
        // The timer is polled once a second, so a timeout may be noticed up to about a second
        // late. The model's token cuts the wait short.
        co_await Delay(1.0, model->Token());
    }
}

void OfferController::Cleanup() {
    // The local copy keeps the model alive and reachable through the calls below, even if its
    // ending clears _model in the meantime.
    if (const OfferModelPtr model = _model) {
        model->Destroy();
        Profile().Erase(model->Record());
        _dispatcher->Dispatch(OfferEvent(OfferEvent::DESTROY, model));
    }
}

// Unlike Cleanup, this leaves the record in the profile, so a controller made later for the same
// definition can resume it. The definition is let go last because the hook and the log still need
// it; a null Config() then tells actions still in the queue to cancel.
void OfferController::Dispose() {
    if (const OfferModelPtr model = _model) {
        model->Destroy();
        _dispatcher->Dispatch(OfferEvent(OfferEvent::DESTROY, model));
    }
    OnDispose();
    Log::Info("[Offer] {} controller is disposed!", _config ? _config->Type() : "");
    _config = nullptr;
    _params = nullptr;
}

void OfferController::EnqueueProduce(const std::string& source) {
    // This check only saves a pointless entry. The one that counts is made in
    // ProduceOfferAction::Execute, since another source may produce the offer while the action
    // waits.
    if (!_model) {
        _actionQueue->Enqueue(OfferQueueActionPriorities::OfferEnqueueProduce,
                              std::make_shared<ProduceOfferAction>(this, source));
    }
}

void OfferController::ExecuteProduce(const std::string& source) {
    if (!_model) {
        _actionQueue->Execute(OfferQueueActionPriorities::OfferRuntimeProduce,
                              std::make_shared<ProduceOfferAction>(this, source));
    }
}

void OfferController::EnqueueDisplay(const std::string& source) {
    if (_model) {
        _actionQueue->Enqueue(OfferQueueActionPriorities::OfferEnqueueDisplay,
                              std::make_shared<DisplayOfferAction>(this, _model, source));
    }
}

void OfferController::ExecuteDisplay(const std::string& source) {
    if (_model) {
        _actionQueue->Execute(OfferQueueActionPriorities::OfferRuntimeDisplay,
                              std::make_shared<DisplayOfferAction>(this, _model, source));
    }
}

std::string ProduceOfferAction::ToString() const {
    const auto config = Controller ? Controller->Config() : nullptr;
    return fmt::format("{} ({} - {})", GetType().Name(), config ? config->Type() : "", Source);
}

Task<> ProduceOfferAction::Execute(CancellationToken) {
    // Time has passed since the action was queued: the controller may have been disposed, which
    // leaves its Config() null, or the offer may already be live.
    if (!Controller || !Controller->Config() || !Controller->CanProduce()) {
        throw Cancelled();
    }
    Controller->Produce(Source, nullptr);
    return {};
}

std::string DisplayOfferAction::ToString() const {
    return fmt::format("{} ({} - {})", GetType().Name(), Offer->ID(), Source);
}

void DisplayOfferAction::Inject(Injector& in) {
    in.Optional(_flights);
}

Task<> DisplayOfferAction::Execute(CancellationToken token) {
    // The coins just won land on their counter before the window's veil dims it.
    if (_flights) {
        co_await _flights->Landed(token);
    }
    // Checked after the flights have landed, because the offer can end during that wait. The
    // action shares ownership of the model, so its state can still be read then.
    if (!Controller || !Controller->Config() || !Controller->CanDisplay() || !Offer->CanDisplay(Source) ||
        Offer->IsFulfill() || Offer->IsDispose() || Offer->Token().IsCancelled()) {
        throw Cancelled();
    }
    // A null window ends the action at once; otherwise it lasts until the window has hidden or the
    // token is cancelled.
    if (const std::shared_ptr<UI::IUILifecycle> window = Offer->Display(Source)) {
        co_await WithCancellation(window->HideCompletion(), std::move(token));
    }
}

} // namespace Game::Offers
