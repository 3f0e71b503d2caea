/*
 * Checks how requirements on an offer's history are answered from the records in the offer
 * profile. Each case lists records and a requirement in JSON; the test boots the game, writes the
 * records into its profile, parses the requirement and compares the checker's verdict with the
 * expected one. A separate test reads the current and target values behind a verdict, first
 * without and then with a live offer.
 */
#include "app/Core.Requirements/RequirementChecker.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "foundation/Core.Json/Json.h"
#include "shop/Game.Offers/Requirements/OfferRequirements.h"
#include "tests/shop/ShippedOfferTest.h"

namespace {

using namespace Core;
using namespace Game::Offers;

/// The starter offer, which a new player has never been offered.
constexpr std::string_view Starter = "4417ef8926d04fddb2dd3239e2269fb2";

// Deserializes one requirement of whatever kind "__type" names. The wrapper is needed because the
// polymorphic reading is declared on a field.
struct Asked {
    void Describe(Fields& field) { field("Requirement", Requirement).Polymorphic(); }
    std::shared_ptr<IRequirement> Requirement;
};

// One row of the table below. The records are created in the order listed, so the last is the
// newest.
struct Case {
    const char* Name;
    /// Each record: its status, and how long ago it was fulfilled and shown (0 for never).
    std::vector<std::tuple<OfferStatus, std::int64_t, std::int64_t>> Records;
    /// Without "Reference".
    std::string Requirement;
    bool Holds;
};

// GoogleTest prints a case through this function, and the suite takes its test names from that
// output. The names must therefore be unique and made of letters and digits.
void PrintTo(const Case& test, std::ostream* out) {
    *out << test.Name;
}

class OfferRequirementTest : public Kit::ShippedOfferTest, public testing::WithParamInterface<Case> {
protected:
    // Adds the offer's reference before the last closing brace, which is that of the outer object.
    // The added text starts with a comma, so the JSON passed in must already hold at least one
    // property.
    std::shared_ptr<IRequirement> Parse(std::string json) {
        json.insert(json.rfind('}'), fmt::format(R"(, "Reference": "{}")", Starter));
        auto asked = Json::Deserialize<Asked>(R"({"Requirement": )" + json + "}")->Requirement;
        EXPECT_TRUE(asked) << json;
        return asked;
    }

    void AddRecords() {
        const std::int64_t now = TimeMachine::NowUnixSeconds();
        for (const auto& [status, fulfilled, shown] : GetParam().Records) {
            const OfferRecordPtr record =
                Record<OfferProfile>().Create(OfferReference(std::string(Starter)), OfferRetention::KeepD30);
            record->SetStatus(status);
            // Every record counts as produced a day ago, whatever its case says about its end or
            // showing.
            record->SetProduceTimestamp(now - 86400);
            // A live record gets 0, meaning it has not ended, whatever number the case gives.
            record->SetFulfillTimestamp(IsFulfilled(status) ? now - fulfilled : 0);
            // Without a showing, both the time and the count stay untouched, so the record reads
            // as never shown.
            if (shown > 0) {
                record->SetDisplayTimestamp(now - shown);
                record->IncreaseDisplayCount();
            }
        }
    }
};

TEST_P(OfferRequirementTest, TheRecordsOfTheOfferDecide) {
    Boot();
    // Must follow Boot, because the records go into the running game's own profile.
    AddRecords();
    EXPECT_EQ(Get<RequirementChecker>().Check(Parse(GetParam().Requirement)), GetParam().Holds);
}

using S = OfferStatus;

// An event that never happened counts as long past, so a timeout of 86400 seconds holds without
// records. Applied adds to the success count although it is not the result "Success". Of two ends,
// 90000 and 60 seconds ago, the later decides, and 60 is below 3600. A showing 3600 seconds ago
// lies within D1 but has used up H1. One showing is no multiple of 2, so MOD fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfferRequirementTest,
    testing::Values(
        Case{"NeverProducedIsLongAgo",
             {},
             R"({"__type": "RequirementOfferProduceTimeout", "Operator": ">=", "Value": 86400})",
             true},
        Case{"NeverProducedIsNotActive",
             {},
             R"({"__type": "RequirementOfferActive", "Operator": "==", "Value": true})",
             false},
        Case{"NeverEndedIsUnknown",
             {},
             R"({"__type": "RequirementOfferResult", "Operator": "==", "Value": "Unknown"})",
             true},
        Case{"NothingLiveHasNoTimeLeft",
             {},
             R"({"__type": "RequirementOfferCountdown", "Operator": ">", "Value": 0})",
             false},
        Case{"AppliedIsNoSuccessResult",
             {{S::Applied, 100, 0}},
             R"({"__type": "RequirementOfferResult", "Operator": "==", "Value": "Success"})",
             false},
        Case{"AppliedCountsAsASuccess",
             {{S::Applied, 100, 0}},
             R"({"__type": "RequirementOfferSuccessCount", "Operator": ">=", "Value": 1, "Period": "D7"})",
             true},
        Case{"TheTotalCountsTheLiveCopy",
             {{S::Initial, 0, 0}},
             R"({"__type": "RequirementOfferCount", "Operator": ">=", "Value": 1, "Period": "Total"})",
             true},
        Case{"APeriodLeavesTheLiveCopyOut",
             {{S::Initial, 0, 0}},
             R"({"__type": "RequirementOfferCount", "Operator": ">=", "Value": 1, "Period": "D30"})",
             false},
        Case{"AnUndefinedPeriodCountsNothing",
             {{S::Success, 100, 0}},
             R"({"__type": "RequirementOfferSuccessCount", "Operator": "==", "Value": 0, "Period": "Undefined"})",
             true},
        Case{"ALiveCopyIsActive",
             {{S::Success, 100, 0}, {S::Initial, 0, 0}},
             R"({"__type": "RequirementOfferActive", "Operator": "==", "Value": true})",
             true},
        Case{"ABooleanKnowsNoOrder",
             {{S::Initial, 0, 0}},
             R"({"__type": "RequirementOfferActive", "Operator": "<", "Value": true})",
             false},
        Case{"ATimeoutIsAFailure",
             {{S::Timeout, 7200, 0}},
             R"({"__type": "RequirementOfferFailureTimeout", "Operator": ">=", "Value": 7200})",
             true},
        Case{"TheLatestEndCounts",
             {{S::Failure, 90000, 0}, {S::Success, 60, 0}},
             R"({"__type": "RequirementOfferFulfillTimeout", "Operator": "<", "Value": 3600})",
             true},
        Case{"ShownWithinTheDay",
             {{S::Initial, 0, 3600}},
             R"({"__type": "RequirementOfferDisplayPeriod", "Operator": "==", "Value": true, "Period": "D1"})",
             true},
        Case{"NotShownWithinTheHour",
             {{S::Initial, 0, 3600}},
             R"({"__type": "RequirementOfferDisplayPeriod", "Operator": "==", "Value": true, "Period": "H1"})",
             false},
        Case{"ShownOnceOfEven",
             {{S::Initial, 0, 3600}},
             R"({"__type": "RequirementOfferDisplayCount", "Operator": "MOD", "Value": 2})",
             false}),
    testing::PrintToStringParamName());

using OfferReadingTest = Kit::ShippedOfferTest;

TEST_F(OfferReadingTest, TheTimeLeftIsThatOfTheLiveCopyAndTheReadingsAreForInspection) {
    Boot();
    const std::string json = fmt::format(
        R"({{"Requirement": {{"__type": "RequirementOfferCountdown", "Operator": ">", "Value": 3600, "Reference": "{}"}}}})",
        Starter);
    const auto countdown = Json::Deserialize<Asked>(json)->Requirement;
    auto& checker = Get<RequirementChecker>();
    // Without a live copy the time left reads as 0 rather than as an error.
    EXPECT_EQ(checker.EvalCurrent<std::int64_t>(countdown), 0);
    Produce("StarterOffer");
    EXPECT_TRUE(checker.Check(countdown));
    // The offer has just been produced, so its full 172800 seconds, two days, are left, well above
    // the 3600 asked for.
    EXPECT_EQ(checker.EvalCurrent<std::int64_t>(countdown), 172800);
    EXPECT_EQ(checker.EvalTarget<std::int64_t>(countdown), 3600);

    const auto period =
        Json::Deserialize<Asked>(
            fmt::format(
                R"({{"Requirement": {{"__type": "RequirementOfferDisplayPeriod", "Operator": "==", "Value": true, "Period": "D1", "Reference": "{}"}}}})",
                Starter))
            ->Requirement;
    // The target is the length of the period, one day in seconds, and not the boolean in "Value".
    EXPECT_EQ(checker.EvalTarget<std::int64_t>(period), 86400);
    // The current reading is the time since the last showing. This offer was never shown, so its
    // time is 0 and now minus 0 gives the present timestamp.
    EXPECT_EQ(checker.EvalCurrent<std::int64_t>(period), TimeMachine::NowUnixSeconds());
}

} // namespace
