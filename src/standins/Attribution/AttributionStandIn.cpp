/*
 * Simulates an attribution service: a call goes to the journal first, and its answer follows in a
 * detached task once Reply has ended. A request is therefore journaled even when its answer turns
 * out to be a failure.
 */
#include "standins/Attribution/AttributionStandIn.h"

#include "foundation/Core.Json/Json.h"

using namespace Core::Attribution;

namespace StandIns {

void AttributionStandIn::Start(AttributionOptions options) {
    Properties details{{"app_id", options.AppID},
                       {"customer_user_id", options.CustomerUserID},
                       {"consent_required", options.Consent.has_value()}};
    // Without a consent, both keys are absent from the line rather than false.
    if (options.Consent) {
        details.Merge("personalization", options.Consent->Personalization)
            .Merge("user_data", options.Consent->UserData);
    }
    _journal.Write("start", details);
    AnswerStart(options.Receiver).Forget();
}

void AttributionStandIn::SendEvent(const std::string& name, const Analytics::TextValues& values) {
    _journal.Write("event", {{"name", name}, {"parameters", JsonValue::Parse(Json::Serialize(values))}});
    AnswerEvent().Forget();
}

Task<> AttributionStandIn::AnswerStart(Ref<IConversionReceiver> receiver) {
    co_await Reply();
    // Response is made after the wait, so a switch flipped meanwhile decides the answer.
    RequestAnswered.Emit(Response());
    // With Fails unset but no network, the response is 503 and the receiver hears nothing.
    if (receiver && Fails) {
        receiver->OnConversionDataFail(Response().Error);
    } else if (receiver && IsAvailable()) {
        receiver->OnConversionDataSuccess(ConversionData);
    }
}

Task<> AttributionStandIn::AnswerEvent() {
    co_await Reply();
    EventAnswered.Emit(Response());
}

AttributionResponse AttributionStandIn::Response() const {
    return IsAvailable() ? AttributionResponse{200} : AttributionResponse{503, "The service cannot be reached."};
}

} // namespace StandIns
