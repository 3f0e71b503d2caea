#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core {

/// Knows the rule of the player's region, and keeps the player's answer with the advertising platform.
class IConsentProvider {
public:
    virtual ~IConsentProvider() = default;

    /// The player allows tracking for personalised adverts.
    virtual bool AppTracking() const = 0;
    virtual bool IsConsentRequired() const = 0;
    virtual bool HasUserConsent() const = 0;
    virtual void SetUserConsent() = 0;
    virtual void UnsetUserConsent() = 0;
    /// The platform's own dialog. True when it ended without an error, whatever the player answered.
    virtual Task<bool> ShowConsent() = 0;
};

} // namespace Core
