/*
 * Turns trigger events into producing, displaying and fulfilling an offer, with requirements
 * checked before each step. Produce triggers are bound to the config from `OnInstall` until
 * `OnDispose`; display, success and failure triggers are bound to the live model between
 * `OnProcessStart` and `OnProcessFinal`. A bound trigger ends in one of the `Try...On` methods,
 * which check the trigger's own requirements first and then the settings' list for that action.
 * `TryProduce` takes the same two checks for a caller that names the trigger itself.
 */
#include "shop/Game.Offers/TriggerOfferController.h"

namespace Game::Offers {

namespace {

/// These come with a change of state, whose own actions go first.
bool IsQueuedSource(const std::string& source) {
    return source == "ApplicationStartedTrigger" || source == "GameStateChangedTrigger";
}

template <class TSettings>
std::shared_ptr<TSettings> SettingsAs(const OfferConfig& config) {
    const std::shared_ptr<OfferSettings> settings = config.Settings();
    // The cast of a null pointer gives null, so absent settings and settings of another class both
    // end in the throw below.
    auto typed = std::dynamic_pointer_cast<TSettings>(settings);
    if (!typed) {
        throw ArgumentError(fmt::format("[Offer] {} expected, but {} found!", TSettings::TypeName,
                                        settings ? settings->GetType().Name() : "null"));
    }
    return typed;
}

const TriggerData* FindTrigger(const std::vector<TriggerData>& triggers, const std::string& id) {
    // The first entry wins when an id is listed twice. The result points into the vector, so the
    // settings must be held while it is used.
    const auto found = std::ranges::find(triggers, id, &TriggerData::Trigger);
    return found == triggers.end() ? nullptr : &*found;
}

} // namespace

void TriggerOfferSettings::Describe(Fields& field) {
    field("AutoProduce", AutoProduce);
    field("AutoDisplay", AutoDisplay);
    field("ProduceTriggers", ProduceTriggers);
    field("DisplayTriggers", DisplayTriggers);
    field("FailureTriggers", FailureTriggers);
    field("SuccessTriggers", SuccessTriggers);
    field("ProduceRequirements", ProduceRequirements).Polymorphic();
    field("DisplayRequirements", DisplayRequirements).Polymorphic();
    field("FailureRequirements", FailureRequirements).Polymorphic();
    field("SuccessRequirements", SuccessRequirements).Polymorphic();
    Super::Describe(field);
}

const TypeInfo& TriggerOfferSettings::ControllerType() const {
    return TypeOf<TriggerOfferController>();
}

void TriggerOfferController::Inject(Injector& in) {
    Super::Inject(in);
    in(_triggerManager);
}

std::shared_ptr<TriggerOfferSettings> TriggerOfferController::Settings() const {
    return SettingsAs<TriggerOfferSettings>(Require(Config()));
}

void TriggerOfferController::OnInstall() {
    const auto settings = Settings();
    // A record that is not fulfilled blocks automatic production, so installing again does not add
    // a second copy beside an open one.
    const bool unfinished =
        Profile().Get(Config()->Reference(), [](const OfferRecord& record) { return !record.IsFulfill(); }) != nullptr;
    if (settings->AutoProduce && !unfinished && Checker().Check(settings->ProduceRequirements)) {
        ExecuteProduce("AutoProduce");
    }
    for (const TriggerData& trigger : settings->ProduceTriggers) {
        // The action holds its own copy of the trigger, so its requirements stay as they were at
        // binding, while `ProduceRequirements` is read from the settings when the trigger fires.
        _triggerManager->Bind(trigger.Trigger, Ref<Object>(Config()),
                              Weakly(this, [this, trigger] { TryProduceOn(trigger); }));
        _produceTriggers.push_back(trigger.Trigger);
    }
}

void TriggerOfferController::OnDispose() {
    // The list is emptied before the loop, so a second disposal unbinds nothing.
    for (const std::string& trigger : std::exchange(_produceTriggers, {})) {
        _triggerManager->Unbind(trigger, Ref<Object>(Config()));
    }
}

void TriggerOfferController::TryProduceOn(const TriggerData& trigger) {
    // The config is tested first because `Settings()` requires one.
    if (Config() && Checker().Check(trigger.Requirements) && Checker().Check(Settings()->ProduceRequirements)) {
        ExecuteProduce(trigger.Trigger);
    }
}

void TriggerOfferController::TryDisplayOn(const TriggerData& trigger) {
    if (Config() && Checker().Check(trigger.Requirements) && Checker().Check(Settings()->DisplayRequirements)) {
        ExecuteDisplay(trigger.Trigger);
    }
}

void TriggerOfferController::TryFulfillOn(const TriggerData& trigger, OfferStatus status) {
    if (!Model() || !Config() || !Checker().Check(trigger.Requirements)) {
        return;
    }
    const auto settings = Settings();
    // Refers to a list inside the settings, which the local pointer keeps alive. Any status but
    // `Success` is held to the failure requirements.
    const RequirementList& requirements =
        status == OfferStatus::Success ? settings->SuccessRequirements : settings->FailureRequirements;
    if (Checker().Check(requirements)) {
        Model()->Fulfill(status, trigger.Trigger);
    }
}

bool TriggerOfferController::TryProduce(const std::string& context) {
    const auto settings = Settings();
    // The live model decides which list is searched: an id found only in `DisplayTriggers` gives
    // false while there is no model, and can show the window once there is one.
    if (!Model()) {
        const TriggerData* trigger = FindTrigger(settings->ProduceTriggers, context);
        if (!trigger || !Checker().Check(trigger->Requirements) || !Checker().Check(settings->ProduceRequirements)) {
            return false;
        }
        // For a queued source, true means that the production was enqueued, not that it has
        // happened.
        ExecuteProduce(context);
        return true;
    }
    const TriggerData* trigger = FindTrigger(settings->DisplayTriggers, context);
    if (!trigger || !Checker().Check(trigger->Requirements) || !Checker().Check(settings->DisplayRequirements)) {
        return false;
    }
    ExecuteDisplay(context);
    return true;
}

bool TriggerOfferController::CanProduce() const {
    // Leaves out the requirements of the single triggers, so `TryProduce` can still refuse after
    // this gives true.
    return !Model() && Config() && Checker().Check(Settings()->ProduceRequirements);
}

bool TriggerOfferController::CanDisplay() const {
    return Model() && Config() && Checker().Check(Settings()->DisplayRequirements);
}

void TriggerOfferController::ExecuteProduce(const std::string& source) {
    // "ApplicationStartedTrigger" is enqueued, while "AutoProduce" runs at once. The base method
    // is named in full, since a plain call would come back to this override.
    IsQueuedSource(source) ? EnqueueProduce(source) : OfferController::ExecuteProduce(source);
}

void TriggerOfferController::ExecuteDisplay(const std::string& source) {
    IsQueuedSource(source) ? EnqueueDisplay(source) : OfferController::ExecuteDisplay(source);
}

void TriggerOfferController::OnProduce(const std::string& source, bool initial) {
    // The source is passed on, so a copy produced by a queued trigger has its window queued too.
    if (initial && Settings()->AutoDisplay) {
        ExecuteDisplay(source);
    }
}

void TriggerOfferController::OnProcessStart() {
    const auto settings = Settings();
    // Kept so that `OnProcessFinal` unbinds from the very object used here, whatever `Model()`
    // gives by then.
    _bound = Model();
    const Ref<Object> target(_bound);
    const auto bind = [&](const TriggerData& trigger, std::function<void()> action) {
        _triggerManager->Bind(trigger.Trigger, target, std::move(action));
        // Each binding adds one entry, even for an id that stands in several lists, so bindings
        // and unbindings match in number.
        _modelTriggers.push_back(trigger.Trigger);
    };
    for (const TriggerData& trigger : settings->DisplayTriggers) {
        bind(trigger, Weakly(this, [this, trigger] { TryDisplayOn(trigger); }));
    }
    for (const TriggerData& trigger : settings->SuccessTriggers) {
        bind(trigger, Weakly(this, [this, trigger] { TryFulfillOn(trigger, OfferStatus::Success); }));
    }
    for (const TriggerData& trigger : settings->FailureTriggers) {
        bind(trigger, Weakly(this, [this, trigger] { TryFulfillOn(trigger, OfferStatus::Failure); }));
    }
}

void TriggerOfferController::OnProcessFinal() {
    const Ref<Object> target(_bound);
    for (const std::string& trigger : std::exchange(_modelTriggers, {})) {
        _triggerManager->Unbind(trigger, target);
    }
    _bound = nullptr;
}

} // namespace Game::Offers
