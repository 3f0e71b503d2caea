#pragma once

namespace Core {

class IConsentManager {
public:
    virtual ~IConsentManager() = default;

    virtual bool IsConsentRequired() const = 0;
    // The privacy policy and the terms, in the browser.
    virtual void ShowPrivacy() = 0;
    virtual void ShowLegal() = 0;
    /// Asks the player again.
    virtual void ShowConsent() = 0;
};

} // namespace Core
