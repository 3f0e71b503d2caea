#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core::Advert {

struct MediationOptions {
    std::string Key;
    std::string UserID;
    OrderedMap<std::string, std::string> ExtraParameters;
    /// The player has opted out of the sale of personal data.
    bool DoNotSell = false;
    bool Verbose = false;
    /// The units that must not load in this run.
    std::vector<std::string> DisabledUnits;
};

struct ConsentFlowError {
    std::string Code;
    std::string Message;
};

/// The ad-mediation service, as far as its start and the player's consent.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    /// It cannot fail, and has no time limit.
    virtual Task<> Start(MediationOptions options) = 0;

    virtual bool IsInConsentRegion() const = 0;
    virtual bool HasConsent() const = 0;
    virtual void SetConsent(bool consent) = 0;
    /// The service's own dialog, whose answer it keeps. A refusal is no error.
    virtual Task<std::optional<ConsentFlowError>> AskForConsent() = 0;
};

} // namespace Core::Advert
