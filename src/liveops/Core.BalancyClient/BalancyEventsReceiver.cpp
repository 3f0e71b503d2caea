/*
 * Handles the backend's callbacks, writing a log line for each. Two go further: a profile conflict
 * is settled through the backend, and the end of game object initialization sets off a request for
 * store products. The other handlers change no state of the receiver. Injection has to come before
 * the first conflict report, which uses the backend.
 */
#include "liveops/Core.BalancyClient/BalancyEventsReceiver.h"

namespace Core::BalancyClient {
namespace {

// Builds the message first and logs it as an argument, so braces inside an offer name or an error
// text are not taken for placeholders. The pattern is a fmt format string, so a literal that does
// not fit its arguments fails to compile.
template <class... Args>
void Report(fmt::format_string<Args...> pattern, Args&&... args) {
    Log::Info("[BalancyEvent] => {}", fmt::format(pattern, std::forward<Args>(args)...));
}

} // namespace

void BalancyEventsReceiver::Inject(Injector& in) {
    in(_backend);
    // A missing bank loader is allowed here; OnGameObjectsInitialized checks for it.
    in.Optional(_bankLoader);
}

void BalancyEventsReceiver::OnSystemProfileConflict() {
    Report("OnSystemProfileConflict");
    // Called without a null test, as the backend is not an optional injection.
    _backend->ResolveConflictWithCloud();
}

void BalancyEventsReceiver::OnOfferActivated(Name offer, float price, int discount) {
    Report("OnOfferActivated: {} ; Price = {} ; Discount = {}", offer, price, discount);
}

void BalancyEventsReceiver::OnOfferGroupActivated(Name group) {
    Report("OnOfferGroupActivated: {}", group);
}

void BalancyEventsReceiver::OnOfferDeactivated(Name offer, bool wasPurchased) {
    Report("OnOfferDeactivated: {} ; wasPurchased = {}", offer, wasPurchased);
}

void BalancyEventsReceiver::OnOfferGroupDeactivated(Name group, bool wasPurchased) {
    Report("OnOfferGroupDeactivated: {} ; wasPurchased = {}", group, wasPurchased);
}

void BalancyEventsReceiver::OnEventActivated(Name event) {
    Report("OnEventActivated: {}", event);
}

void BalancyEventsReceiver::OnEventDeactivated(Name event) {
    Report("OnEventDeactivated: {}", event);
}

void BalancyEventsReceiver::OnOfferPurchased(Name offer) {
    Report("OnOfferPurchased: {}", offer);
}

void BalancyEventsReceiver::OnOfferGroupPurchased(Name group, Name storeItem) {
    Report("OnOfferGroupPurchased: {} : storeItem = {}", group, storeItem);
}

void BalancyEventsReceiver::OnOfferPurchaseFailed(Name offer, std::string_view error) {
    Report("OnOfferPurchaseFailed: {} ; Error = {}", offer, error);
}

void BalancyEventsReceiver::OnStoreItemPurchaseFailed(Name storeItem, std::string_view error) {
    Report("OnStoreItemPurchaseFailed: {} ; Error = {}", storeItem, error);
}

void BalancyEventsReceiver::OnSegmentUpdated(Name segment, bool isIn) {
    Report("OnSegmentUpdated: {} ; IsIn = {}", segment, isIn);
}

void BalancyEventsReceiver::OnUserProfilesLoaded() {
    Report("OnUserProfilesLoaded");
}

void BalancyEventsReceiver::OnGameObjectsInitialized() {
    Report("OnGameObjectsInitialized");
    // Without a bank loader the report is logged and no products are requested.
    if (_bankLoader) {
        _bankLoader->RequestStoreProducts();
    }
}

void BalancyEventsReceiver::OnAbTestStarted(Name test, Name variant) {
    Report("OnAbTestStarted: {} ; Variant = {}", test, variant);
}

void BalancyEventsReceiver::OnAbTestEnded(Name test) {
    Report("OnAbTestEnded: {}", test);
}

} // namespace Core::BalancyClient
