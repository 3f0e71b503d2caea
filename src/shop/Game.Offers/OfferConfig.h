#pragma once

#include "foundation/Core.Common/AssetReference.h"
#include "shop/Game.Offers/OfferBalance.h"
#include "shop/Game.Offers/OfferData.h"
#include "shop/Game.Offers/OfferRewardScreen.h"
#include "shop/Game.Offers/OfferTiming.h"
#include "shop/Game.Offers/OfferVisual.h"

namespace Game::Offers {

class OfferConfig;
/// An offer's definition, by its GUID; records keep it.
using OfferReference = AssetReference<OfferConfig>;

/// Which controller runs an offer, and in what order it is asked to produce. Remote key "offer_{type}_settings".
class OfferSettings : public RemoteConfig<OfferSettings> {
    ENGINE_TYPE(OfferSettings, HashObject)

    void Describe(Fields& field) override;

    /// A class of `OfferController`.
    virtual const TypeInfo& ControllerType() const = 0;

    /// Lower is asked first.
    int Priority = 0;
};

/// One offer as a designer made it. Its asset name is the offer's type, which the remote keys carry, and its GUID,
/// pinned in the file, the registration id.
class OfferConfig : public ReferencedAsset<OfferReference> {
    ENGINE_TYPE(OfferConfig, Asset)

    void Describe(Fields& field) override;

    /// The asset's name; may be blank.
    std::string Type() const { return Reference().AssetName(); }
    /// "offer_{type}_{part}", the part being "timing", "settings", "balance" or "visual".
    std::string RemoteKey(std::string_view part) const;

    // Each is the remote override in force, or else the asset's own.
    std::shared_ptr<OfferTiming> Timing() const { return Require(_timing).Get(); }
    std::shared_ptr<OfferSettings> Settings() const { return Require(_settings).Get(); }
    std::shared_ptr<OfferBalance> Balance() const { return Require(_balance).Get(); }
    std::shared_ptr<OfferVisual> Visual() const { return Require(_visual).Get(); }
    /// Null when the asset has none.
    const std::shared_ptr<OfferRewardScreen>& RewardScreen() const { return _rewardScreen; }
    OfferRetention Retention() const { return _retention; }

    /// A class of `OfferModel`.
    virtual const TypeInfo& ModelType() const;

    /// Offers each part its remote value, null for none. True when any of them has a change to apply.
    bool Alter(std::shared_ptr<OfferTiming> timing, std::shared_ptr<OfferSettings> settings,
               std::shared_ptr<OfferBalance> balance, std::shared_ptr<OfferVisual> visual);
    void Apply();

    // For designers: copy a part as it is in force, under its remote key, to the clipboard.
    void SerializeTiming() const;
    void SerializeSettings() const;
    void SerializeBalance() const;
    void SerializeVisual() const;

private:
    template <class T>
    void Serialize(std::string_view part, const std::shared_ptr<T>& value) const;

    OfferRetention _retention = OfferRetention::KeepD30;
    std::shared_ptr<OfferTiming> _timing;
    std::shared_ptr<OfferSettings> _settings;
    std::shared_ptr<OfferBalance> _balance;
    std::shared_ptr<OfferVisual> _visual;
    std::shared_ptr<OfferRewardScreen> _rewardScreen;
};

using OfferConfigPtr = std::shared_ptr<OfferConfig>;

/// Every offer of the game, in the order in which they register.
class OfferCatalog final : public Asset {
    ENGINE_TYPE(OfferCatalog, Asset)

    static constexpr std::string_view DefaultAddress = "settings/offers/OfferCatalog";

    void Describe(Fields& field) override { field("Offers", Offers); }

    std::vector<OfferConfigPtr> Offers;
};

} // namespace Game::Offers
