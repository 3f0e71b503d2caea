/*
 * Ties campaigns and their time windows to the field names they are stored under, and works out
 * how long their content may be kept.
 */
#include "liveops/Core.Tovarin/Campaign.h"

#include "foundation/Core.Common/TimeMachine.h"

namespace Core::Tovarin {

void Distribution::Describe(Fields& field) {
    field("type", Type);
    field("from", From);
    field("mainPhaseFrom", MainFrom);
    field("mainPhaseTill", MainTill);
    field("till", Till);
}

std::int64_t Distribution::TTL() const {
    // Thirty days of grace after the end: a Till of 1,000,000 seconds gives 1,000,000,000 +
    // 2,592,000,000 = 3,592,000,000 ms. A permanent campaign ignores Till.
    return Type == "permanent" ? INT64_MAX : SecondsToMilliseconds(Till) + 30 * TimeMachine::DAY_IN_MS;
}

void Campaign::Describe(Fields& field) {
    field("id", ID);
    field("type", Type);
    field("bundleId", Content);
    field("generation", Generation);
    field("version", Version);
    field("absoluteUrl", URL);
    field("status", Status);
    field("distribution", Distribution);
}

} // namespace Core::Tovarin
