/*
 * Maps an offer's definition to its stored fields and carries remote values into its four tunable
 * parts: timing, settings, balance and visual. A change goes in two steps: Alter hands the values
 * over and reports whether any part has one pending, and Apply puts them in force, so a caller can
 * wait between the two. The Serialize methods go the other way, writing a part under the key that
 * RemoteKey builds.
 */
#include "shop/Game.Offers/OfferConfig.h"

#include "engine/platform/Platform.h"
#include "foundation/Core.Json/Json.h"
#include "shop/Game.Offers/OfferModel.h"

namespace Game::Offers {

void OfferSettings::Describe(Fields& field) {
    field("Priority", Priority);
    Super::Describe(field);
}

void OfferConfig::Describe(Fields& field) {
    field("Retention", _retention);
    field("Timing", _timing).Polymorphic();
    field("Settings", _settings).Polymorphic();
    field("Balance", _balance).Polymorphic();
    field("Visual", _visual).Polymorphic();
    field("RewardScreen", _rewardScreen).Polymorphic();
}

// An asset named "starter" with the part "timing" gives "offer_starter_timing". The asset's name
// is inside all four keys, so renaming the asset detaches it from remote values stored under the
// old name.
std::string OfferConfig::RemoteKey(std::string_view part) const {
    return fmt::format("offer_{}_{}", Type(), part);
}

const TypeInfo& OfferConfig::ModelType() const {
    return TypeOf<OfferModel>();
}

bool OfferConfig::Alter(std::shared_ptr<OfferTiming> timing, std::shared_ptr<OfferSettings> settings,
                        std::shared_ptr<OfferBalance> balance, std::shared_ptr<OfferVisual> visual) {
    // All four are set before any Pending is read. Folding Set into the || chain below would skip
    // the later parts once one reported a change.
    Require(_timing).Set(std::move(timing));
    Require(_settings).Set(std::move(settings));
    Require(_balance).Set(std::move(balance));
    Require(_visual).Set(std::move(visual));
    return _timing->Pending() || _settings->Pending() || _balance->Pending() || _visual->Pending();
}

void OfferConfig::Apply() {
    Require(_timing).Apply();
    Require(_settings).Apply();
    Require(_balance).Apply();
    Require(_visual).Apply();
}

namespace {

/// One key, the remote one, whose value names its class with "__type".
template <class T>
struct RemoteValue {
    // The field's name is known only at run time, hence a wrapper with a single field: it yields
    // an object whose one key is the remote key and whose value is the part.
    void Describe(Fields& field) { field(key, value).Polymorphic(); }

    std::string key;
    std::shared_ptr<T> value;
};

} // namespace

template <class T>
void OfferConfig::Serialize(std::string_view part, const std::shared_ptr<T>& value) const {
    const RemoteValue<T> remote{RemoteKey(part), value};
    Platform::Current().WriteClipboard(Json::Serialize(remote, Formatting::Indented));
}

void OfferConfig::SerializeTiming() const {
    Serialize("timing", Timing());
}

void OfferConfig::SerializeSettings() const {
    Serialize("settings", Settings());
}

void OfferConfig::SerializeBalance() const {
    Serialize("balance", Balance());
}

void OfferConfig::SerializeVisual() const {
    Serialize("visual", Visual());
}

} // namespace Game::Offers
