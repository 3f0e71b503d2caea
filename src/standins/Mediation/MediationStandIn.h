#pragma once

#include "engine/assets/Asset.h"
#include "interfaces/Core.Interface.Advert/IAdMediation.h"
#include "standins/Common/StandIn.h"

namespace StandIns {

class MediationSeed final : public Asset {
    ENGINE_TYPE(MediationSeed, Asset)

    void Describe(Fields& field) override { field("InConsentRegion", InConsentRegion); }

    bool InConsentRegion = false;
};

/// Starts also without a network, and remembers the player's answer about consent.
class MediationStandIn final : public StandIn, public Advert::IAdMediation {
public:
    explicit MediationStandIn(const MediationSeed& seed) : InConsentRegion(seed.InConsentRegion) {}

    bool InConsentRegion;

    /// None before the start.
    const std::optional<Advert::MediationOptions>& Options() const { return _options; }

    Task<> Start(Advert::MediationOptions options) override;

    bool IsInConsentRegion() const override { return _options && InConsentRegion; }
    bool HasConsent() const override;
    void SetConsent(bool consent) override;
    Task<std::optional<Advert::ConsentFlowError>> AskForConsent() override;

private:
    std::optional<Advert::MediationOptions> _options;
};

} // namespace StandIns
