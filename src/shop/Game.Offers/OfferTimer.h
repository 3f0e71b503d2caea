#pragma once

#include "shop/Game.Offers/OfferData.h"

namespace Game::Offers {

class OfferConfig;
class OfferRecord;

/// The clock of one live offer. It is made with the offer's configuration, record and parameters, and reads the
/// configuration's timing in force at every call, so a remote change applies to offers that are live.
class OfferTimer : public Object {
    ENGINE_TYPE(OfferTimer, Object)

    /// Called once, before any other call.
    void Prepare(std::shared_ptr<OfferConfig> config, std::shared_ptr<OfferRecord> record,
                 std::shared_ptr<OfferParams> params);

    /// Seconds left.
    virtual std::int64_t Countdown() const = 0;
    virtual bool IsExpired() const = 0;
    /// Set while the offer's window is on screen, or the shop holds the offer: disposal and re-registration wait.
    virtual bool Mutex() const { return _mutex; }
    virtual void SetMutex(bool mutex) { _mutex = mutex; }
    /// The fulfil time stamp for that status, in Unix seconds.
    virtual std::int64_t DoFulfill(OfferStatus status) = 0;

protected:
    const std::shared_ptr<OfferConfig>& Config() const { return _config; }
    const std::shared_ptr<OfferRecord>& Record() const { return _record; }
    const std::shared_ptr<OfferParams>& Params() const { return _params; }

private:
    std::shared_ptr<OfferConfig> _config;
    std::shared_ptr<OfferRecord> _record;
    std::shared_ptr<OfferParams> _params;
    bool _mutex = false;
};

/// For a timing that names no timer: it never expires.
class DummyTimer final : public OfferTimer {
    ENGINE_TYPE(DummyTimer, OfferTimer)

    std::int64_t Countdown() const override { return -1; }
    bool IsExpired() const override { return false; }
    std::int64_t DoFulfill(OfferStatus status) override;
};

/// Counts a `DurationOfferTiming` from the record's produce time stamp.
class DurationTimer final : public OfferTimer {
    ENGINE_TYPE(DurationTimer, OfferTimer)

    std::int64_t Countdown() const override;
    bool IsExpired() const override;
    /// A time-out is dated when the time ran out, however late it was noticed.
    std::int64_t DoFulfill(OfferStatus status) override;

private:
    /// 0 without a duration timing.
    std::int64_t Duration() const;
};

} // namespace Game::Offers
