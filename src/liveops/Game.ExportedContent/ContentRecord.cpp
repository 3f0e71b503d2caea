/*
 * Stamps the steps of a record's life with the current Unix time. The stamps double as flags: zero
 * means that the step has not happened, which is what `IsActivated`, `IsCompleted` and
 * `IsTruncated` test.
 */
#include "liveops/Game.ExportedContent/ContentRecord.h"

#include "foundation/Core.Common/TimeMachine.h"

namespace Game::ExportedContent {

void ContentRecord::Describe(Fields& field) {
    field("ID", _id);
    field("ActivatedTimestamp", _activatedTimestamp);
    field("CompletedTimestamp", _completedTimestamp);
    field("TruncatedTimestamp", _truncatedTimestamp);
    field("Status", _status);
}

void ContentRecord::Activate(ContentStatus status) {
    Set(_status, status);
    Set(_activatedTimestamp, TimeMachine::NowUnixSeconds());
}

// A second call overwrites both the status and the time of the first.
void ContentRecord::Complete(ContentStatus status) {
    Set(_status, status);
    Set(_completedTimestamp, TimeMachine::NowUnixSeconds());
}

void ContentRecord::Truncate() {
    Set(_truncatedTimestamp, TimeMachine::NowUnixSeconds());
}

} // namespace Game::ExportedContent
