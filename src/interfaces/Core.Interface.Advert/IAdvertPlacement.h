#pragma once

#include "interfaces/Core.Interface.Advert/AdvertData.h"

namespace Core::Advert {

/// One place in the game where an advert may be shown.
class IAdvertPlacement : public IInitializable, public ITickable, public IDisposable {
public:
    virtual const std::string& ID() const = 0;
    /// Seconds until the watch interval that blocks it has passed; otherwise 0.
    virtual std::int64_t Timeout() const = 0;

    bool IsReady() {
        AdvertStatus status{};
        return IsReady(status);
    }
    virtual bool IsReady(AdvertStatus& status) = 0;

    /// Records that the player was offered the advert.
    virtual void Display(AdvertStatus status) = 0;
    /// Shows the advert, or pays for it with a token.
    virtual Task<AdvertResult> Watch() = 0;
    /// Its state in one line, for logs and cheats.
    virtual std::string Trace() = 0;

    // The provider calls these on the placement that is attached to it.
    virtual void OnAdClicked(const AdvertData& data) = 0;
    virtual void OnAdDisplayed(const AdvertData& data) = 0;
    virtual void OnAdDisplayFailed(const AdvertData& data) = 0;
    virtual void OnAdHidden(const AdvertData& data) = 0;
    virtual void OnAdReceivedReward(const AdvertData& data) = 0;
    virtual void OnAdRevenuePaid(const AdvertData& data) = 0;
    virtual void OnAdReviewCreativeIdGenerated(const AdvertData& data) = 0;
};

} // namespace Core::Advert
