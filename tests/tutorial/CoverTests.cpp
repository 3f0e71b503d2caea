#include "tests/kit/game/Covers.h"
#include "tests/kit/game/ScreenShape.h"
#include "tests/tutorial/TutorialTest.h"

using namespace Engine;

namespace Game::Tutorial {
namespace {

const auto LookShapes = testing::ValuesIn(Kit::LookShapes());

/// A player past the lessons, on each shape.
class CoverTest : public Kit::OnEachShape<MetaTest> {};

// The locked auction's tab answers a tap with the levels still to win: its tooltip leaves every other button, Play
// among them, in sight.
TEST_P(CoverTest, TheLockedAuctionsTooltipLeavesEveryOtherButtonInSight) {
    StartAfter(3);
    WaitForInput();
    Tap("AuctionTab");
    RunFor(0.5);
    SaveCapture(fmt::format("cover-auction-tooltip-{}", GetParam().Name));
    const Kit::Covers covers = Kit::ShownCovers();
    ASSERT_EQ(covers.Still.size(), 1u) << "no tooltip";
    const std::set<std::string> covered = Kit::LiveButtonsCovered(*this, covers);
    EXPECT_TRUE(covered.empty()) << "the tooltip covers " << fmt::format("{}", fmt::join(covered, ", "));
}

INSTANTIATE_TEST_SUITE_P(, CoverTest, LookShapes, testing::PrintToStringParamName());

/// The auction's lessons on each shape, for a player who holds more finds than the lesson's own.
class LessonCoverTest : public Kit::OnEachShape<TutorialTest> {};

// Both hands that point home, the first sale's and the first appraisal's, leave another find's card usable: its
// Appraise stays in sight while the player holds an appraiser for it.
TEST_P(LessonCoverTest, TheHandsThatPointHomeLeaveAnotherFindsAppraisalInSight) {
    // Cards for three finds, the middle ones above the way home.
    Hold("finds/Ring", 1);
    Hold("finds/Globe", 1);
    Hold("Appraiser", 1);
    SellTheFirstFindUpToItsLastWords(2);
    TapHand();
    ExpectFree();
    Hold("Appraiser", 2);
    Reboot();
    Read("appraiser.01");
    TapHand();
    WaitFor("AppraiserResultWindow");
    TakeTheVerdictToTheLessonsEnd();
}

INSTANTIATE_TEST_SUITE_P(, LessonCoverTest, LookShapes, testing::PrintToStringParamName());

} // namespace
} // namespace Game::Tutorial
