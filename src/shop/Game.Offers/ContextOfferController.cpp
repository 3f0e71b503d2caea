/*
 * Produces an offer when its named context comes up and its requirements hold. A newly produced
 * model is displayed at once, while one that was already running is closed as a failure.
 */
#include "shop/Game.Offers/ContextOfferController.h"

namespace Game::Offers {

void ContextOfferSettings::Describe(Fields& field) {
    field("Context", Context);
    field("Requirements", Requirements).Polymorphic();
    Super::Describe(field);
}

const TypeInfo& ContextOfferSettings::ControllerType() const {
    return TypeOf<ContextOfferController>();
}

std::shared_ptr<ContextOfferSettings> ContextOfferController::Settings() const {
    const std::shared_ptr<OfferSettings> settings = Require(Config()).Settings();
    // The cast also gives null for null settings, hence the "null" in the message.
    auto typed = std::dynamic_pointer_cast<ContextOfferSettings>(settings);
    if (!typed) {
        throw ArgumentError(fmt::format("[Offer] {} expected, but {} found!", ContextOfferSettings::TypeName,
                                        settings ? settings->GetType().Name() : "null"));
    }
    return typed;
}

bool ContextOfferController::TryProduce(const std::string& context) {
    const auto settings = Settings();
    // The context is compared first, so requirements are checked only for a matching one.
    if (settings->Context != context || !Checker().Check(settings->Requirements)) {
        return false;
    }
    OfferController::ExecuteProduce(context);
    return true;
}

void ContextOfferController::OnProduce(const std::string& source, bool initial) {
    const OfferModelPtr& model = Model();
    // Nothing is shown or ended without a model, and one already fulfilled keeps its status.
    if (!model || model->IsFulfill()) {
        return;
    }
    if (initial) {
        OfferController::ExecuteDisplay(source);
    } else {
        // A context offer does not outlive the run that produced it.
        model->Fulfill(OfferStatus::Failure, source);
    }
}

} // namespace Game::Offers
