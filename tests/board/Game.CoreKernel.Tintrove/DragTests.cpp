/*
 * Drags blocks at 30, 60 and 120 frames a second, to show that speed, sliding, gaps and walls do
 * not depend on the frame rate. Pull leaves the pointer down, Hold lets frames pass, and the
 * block's cell is then checked in the model. Tiles are counted from the middle of the board with y
 * upwards.
 */
#include "tests/board/Game.CoreKernel.Tintrove/BoardTest.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

/// By frames a second.
class DragTest : public BoardTest, public testing::WithParamInterface<int> {
protected:
    void Hold(double seconds) {
        // The same time takes a different number of frames: 0.2 s is 6 at 30 a second and 24 at
        // 120.
        for (int frame = 0; frame < RoundToInt(seconds * GetParam()); ++frame) {
            Jump(1.0 / GetParam());
        }
    }

    /// How far the block is drawn from a cell, in cells.
    float DistanceTo(char id, Vec2 cell) {
        const Layout& layout = Level().GetLayout();
        return glm::distance((Vec2(ViewOf(id).Position()) - layout.origin) / layout.size, cell);
    }
};

TEST_P(DragTest, ABlockCrossesAFreeBoardInAFifthOfASecondAndStaysUnderThePointer) {
    _player.Enter({{{"        ", " A..... ", " ...... ", " ...... ", " ...... ", " ...... ", " ...... ", " ...... ",
                     " ...... ", "        "}}});
    // A starts at (-3, 3), so the pointer asks for (1.7, 0). The model takes the nearest tile, (2,
    // 0), while the view stays at 1.7 until the release.
    Pull('A', {4.7f, -3});
    Hold(0.2);
    EXPECT_EQ(Block('A')->Position(), (Tile{2, 0}));
    Hold(0.1);
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_LT(DistanceTo('A', {1.7f, 0}), 0.02f);
        Jump(1.0 / GetParam());
    }

    // It snaps to its cell at once, but is seen to glide there.
    Release();
    EXPECT_TRUE(IsInOrder());
    EXPECT_LT(ViewOf('A').ShownPosition().x, ViewOf('A').Position().x - 0.1f);
    Hold(0.2);
    EXPECT_EQ(ViewOf('A').ShownPosition(), ViewOf('A').Position());
}

TEST_P(DragTest, ABlockPressedAgainstOthersSlidesAlongThemOverEverySeam) {
    _player.Enter({{{"        ", " AA.... ", " BCCC#D ", " ...... ", "        "}}});
    // The row below is full, so only the pull to the right can act: four cells, from -3 to 1.
    Pull('A', {4, -3});
    Hold(0.4);
    Release();
    EXPECT_EQ(Block('A')->Position(), (Tile{1, 1}));
    EXPECT_TRUE(IsInOrder());
}

TEST_P(DragTest, ABlockFindsAGapOfItsOwnWidthFromAQuarterCellOff) {
    _player.Enter({{{"       ", " ..A.. ", " BB.#C ", " BB.DD ", " ..... ", "       "}}});
    for (const float miss : {-0.25f, 0.25f}) {
        Pull('A', {miss, 0});
        Hold(0.2);
        // Moves by the distance between two tiles, three cells down, and so keeps the sideways
        // miss.
        MoveTo(RawInput::Current().PointerPosition() + _player.PointOf(Tile{0, -2}) - _player.PointOf(Tile{0, 1}));
        Hold(0.35);
        Release();
        EXPECT_EQ(Block('A')->Position(), (Tile{0, -2})) << miss;
        // Back to the top for the next pass.
        Slide('A', {0, 3});
    }
}

TEST_P(DragTest, NoSwipeGetsThroughACornerOrAWall) {
    _player.Enter({{{"      ", " A.#. ", " .B.. ", " C... ", " ...D ", "      "}}});
    for (const Vec2& swipe : {Vec2(30, -30), Vec2(-30, 30), Vec2(2, -1), Vec2(-1, -30), Vec2(30, 4)}) {
        Pull('A', swipe);
        Hold(0.5);
        Release();
        // B, C and the obstacle fill the diagonal where X - Y is -1. A starts at -3, so a value
        // above -2 means that it slipped through a corner.
        EXPECT_LE(Block('A')->Position().X - Block('A')->Position().Y, -2);
        EXPECT_TRUE(IsInOrder());
    }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, DragTest, testing::Values(30, 60, 120), testing::PrintToStringParamName());

} // namespace

} // namespace Game::CoreKernel::TintroveCore
