/*
 * Holds the truncation test that `LCProfileOf::Clean` applies to each of its records that is not
 * null.
 */
#include "liveops/Game.LoadableContent/LCProfile.h"

#include "foundation/Core.Common/TimeMachine.h"

namespace Game::LoadableContent {

void TruncateIfDue(ContentRecord& record) {
    const std::int64_t yearAgo = TimeMachine::NowUnixSeconds() - 365 * TimeMachine::DAY_IN_S;
    if (record.IsCompleted() && record.CompletedTimestamp() >= yearAgo && !record.IsTruncated()) {
        // The base `Truncate` sets the stamp that stops a repeat, so an override must call it.
        record.Truncate();
        Log::Info("[LCProfile] {} record has been truncated!", record.ID());
    }
}

} // namespace Game::LoadableContent
