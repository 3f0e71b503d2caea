#include "standins/Mediation/MediationStandIn.h"

namespace StandIns {

Task<> MediationStandIn::Start(Advert::MediationOptions options) {
    co_await Reply();
    _options = std::move(options);
}

bool MediationStandIn::HasConsent() const {
    return Store().Get("mediation", "consent") == "given";
}

void MediationStandIn::SetConsent(bool consent) {
    Store().Set("mediation", "consent", consent ? "given" : "refused");
}

Task<std::optional<Advert::ConsentFlowError>> MediationStandIn::AskForConsent() {
    co_await Reply();
    if (!IsAvailable()) {
        co_return Advert::ConsentFlowError{"FormUnavailable", "The consent form could not be loaded."};
    }
    const auto choice = co_await Overlay().Ask({.Title = "Advert partners",
                                                .Text = "May our partners use your data to choose adverts for you?",
                                                .Buttons = {"Consent", "Refuse"},
                                                .Dismissible = false});
    SetConsent(choice == 0);
    co_return std::nullopt;
}

} // namespace StandIns
