#pragma once

#include "interfaces/Core.Interface.RemoteConfig/RemoteConfig.h"

namespace Game::Offers {

/// How long a produced offer lives. Remote key "offer_{type}_timing".
class OfferTiming : public RemoteConfig<OfferTiming> {
    ENGINE_TYPE(OfferTiming, HashObject)

    /// The class of `OfferTimer` that each live offer of this configuration runs; null for one that never expires.
    virtual const TypeInfo* TimerType() const = 0;
};

/// A fixed time from production.
class DurationOfferTiming final : public OfferTiming {
    ENGINE_TYPE(DurationOfferTiming, OfferTiming)

    void Describe(Fields& field) override;
    const TypeInfo* TimerType() const override;

    /// In seconds; 0 or less never runs out.
    std::int64_t Duration = 0;
};

} // namespace Game::Offers
