#include "tests/kernel/PuzzleTest.h"
#include "tools/level-check/solver/Check.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

using Kit::LayerPicture;

class LevelCheckTest : public PuzzleTest {
protected:
    static LevelCheck::Verdict Check(const LevelData& level, LevelCheck::SearchBounds bounds = {}) {
        return LevelCheck::Check(level.ToJson(), Config(), bounds);
    }
};

TEST_F(LevelCheckTest, SolvesWithTheGamesMechanicsOrSaysWhyNot) {
    const std::pair<LayerPicture, const char*> cases[] = {
        // clang-format off
        {{{"     ",
           " A..0",
           "     "}}, "solved in 1 moves, 0 of them set-up moves"},
        {{{"     ",
           " A$.0",
           " #.# ",
           "     "}}, "solved in 2 moves, 1 of them set-up moves"},
        {{{"     ",
           " A$.0",
           "     "}}, "layer 1: there is no solution"},
        {{{"     ",
           " ABC0",
           "     "}, "A:freeze2 B:lock C:key"}, "solved in 3 moves, 0 of them set-up moves"},
        {{{"     ",
           " .AB0",
           "     "}, "A:key B:lock"}, "layer 1: there is no solution"},
        {{{"     ",
           " A..0",
           " B..1",
           "     "}, "A:gum B1:gum"}, "solved in 1 moves, 0 of them set-up moves"},
        {{{"     ",
           " A..0",
           " B#. ",
           "     "}, "A:gum B:gum"}, "layer 1: there is no solution"},
        {{{"     ",
           " A..0",
           " A.. ",
           "     "}}, "layer 1: colour 0 has no exit wide enough for block 65"},
        {{{"     ",
           " $..0",
           "     "}}, "layer 1: there is no block to clear"},
        // clang-format on
    };
    for (const auto& [board, text] : cases) {
        const auto verdict = Check(*Kit::DrawLevel({board}));
        EXPECT_EQ(verdict.Text, text) << Join(board.Rows, "\n");
        EXPECT_EQ(verdict.IsSound, verdict.Text.starts_with("solved"));
    }
}

TEST_F(LevelCheckTest, NamesWhatTheGameWouldPassOverInSilence) {
    using Spoil = void (*)(LayerData&);
    const std::pair<Spoil, const char*> cases[] = {
        {[](LayerData& layer) { layer.Blocks[0]->ChangePosition({0, 0}); }, "blocks 65 and 66 overlap at x:0 y:0"},
        {[](LayerData& layer) { layer.Blocks[0]->ChangePosition({5, 0}); }, "block 65 is off the board"},
        {[](LayerData& layer) { layer.Obstacles.push_back({0, 0}); }, "block 66 overlaps an obstacle"},
        {[](LayerData& layer) { layer.Exits[0]->ChangeSize(1); }, "the game drops it"},
        {[](LayerData& layer) { layer.Exits[0]->SetId('A'); }, "id 65 repeats"},
        {[](LayerData& layer) { layer.Features.push_back(std::make_shared<KeyFeatureData>(1, 2)); }, "has no owner"},
    };
    for (const auto& [spoil, text] : cases) {
        const auto level = Kit::DrawLevel({{{"     ", " AB.0", "     "}}});
        spoil(level->Layer(0));
        EXPECT_THAT(Check(*level).Text, testing::HasSubstr(text));
    }
    EXPECT_EQ(Check(LevelData()).Text, "there are no layers");
}

TEST_F(LevelCheckTest, APathGoesRoundWhatIsInTheWayCellByCell) {
    const auto verdict = Check(*Kit::DrawLevel({{{"     ", " A#.0", " ... ", "     "}}}));
    ASSERT_EQ(verdict.Moves.size(), 1u);
    EXPECT_EQ(LevelCheck::ToString(verdict.Moves[0]), "layer 1, block 65: (-1,0) (-1,-1) (0,-1) (1,-1) (1,0)");
}

TEST_F(LevelCheckTest, FindsLongSetUpsAndSaysWhenItGaveUp) {
    // The square must cross the whole board before anything else can leave.
    Load({{{"      ", " BAAC ", " BAAC ", " DEEF ", " DGHF ", " I..J ", "  11  "}, "A1"}});

    const auto exact = LevelCheck::Solve(*_level);
    EXPECT_EQ(exact.SetUpMoves(), 80);
    EXPECT_FALSE(exact.Moves.back().IsSetUp);
    EXPECT_EQ(exact.Result, LevelCheck::Outcome::Unsolvable) << "The other blocks have no exit";

    const auto guided = LevelCheck::Solve(*_level, {.Exact = 10});
    EXPECT_GE(guided.SetUpMoves(), 80);
    EXPECT_EQ(LevelCheck::Solve(*_level, {.Exact = 10, .Guided = 10}).Result, LevelCheck::Outcome::GaveUp);
}

TEST_F(LevelCheckTest, EveryShippedLevelIsSound) {
    const auto addresses = Assets::List("levels");
    ASSERT_FALSE(addresses.empty());
    for (const std::string& address : addresses) {
        const auto verdict = LevelCheck::Check(Assets::Load<TextAsset>(address)->Text, Config());
        EXPECT_TRUE(verdict.IsSound) << address << ": " << verdict.Text;
    }
}

} // namespace

} // namespace Game::CoreKernel::TintroveCore
