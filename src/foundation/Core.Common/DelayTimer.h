#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core {

/// One wait in scaled time, which the timer's holder or the caller can cancel.
class DelayTimer {
public:
    explicit DelayTimer(float seconds) : _duration(seconds) {}

    Task<> Start(const CancellationToken& token = {}) const {
        return Delay(_duration, CancellationSource::Linked({_cancellation.Token(), token}).Token());
    }
    void Cancel() const { _cancellation.Cancel(); }
    CancellationToken Token() const { return _cancellation.Token(); }

private:
    float _duration;
    CancellationSource _cancellation;
};

} // namespace Core
