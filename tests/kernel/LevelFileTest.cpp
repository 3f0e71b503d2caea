/*
 * Reads levels from JSON text and checks three outcomes: written back unchanged, read with the
 * unfit parts left out, or refused with an error. Parse() builds the data and Load() turns it into
 * the live level, so a fault can show up in either step. The last test covers the grid that a
 * loaded level lays out.
 */
#include "tests/kernel/PuzzleTest.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

using LevelFileTest = PuzzleTest;

// The doubled braces are how fmt writes single ones. No size is given, so the board gets its
// default, 6 by 8 cells.
std::string OneLayer(std::string_view members) {
    return fmt::format(R"({{"_layers":[{{{}}}]}})", members);
}

TEST_F(LevelFileTest, ALevelWithEveryMechanicIsWrittenBackAsItWasRead) {
    const std::string json =
        R"({"maxInstanceId":11,"Width":5,"Height":7,"Time":5000000000,"_layers":[{"Blocks":[)"
        R"({"__type":"BlockData","ID":1,"Position":{"X":-2,"Y":3},"Figure":4,"Skin":2,"Rotation":1},)"
        R"({"__type":"SafeData","ID":2,"Position":{"X":0,"Y":0},"X2":true,"Figure":0,"Skin":0,"Rotation":0}],)"
        R"("Exits":[{"ID":3,"Position":{"X":-3,"Y":-1},"Color":2,"Size":2}],"Obstacles":[{"X":2,"Y":3}],"_features":[)"
        R"({"__type":"LockFeatureData","ID":4,"OwnerID":1},{"__type":"KeyFeatureData","ID":5,"OwnerID":1},)"
        R"({"__type":"GumFeatureData","ID":6,"OwnerID":1,"Tiles":[{"X":1,"Y":0}]},)"
        R"({"__type":"FreezeFeatureData","ID":7,"OwnerID":1,"_count":3},)"
        R"({"__type":"BombFeatureData","ID":8,"OwnerID":2,"_timer":20},)"
        R"({"__type":"FreeExitFeatureData","ID":9,"OwnerID":3}],"BlocksCount":2}]})";
    Load(LevelData::Parse(json));
    // Changes the live level only; the data must still write the 5000000000 that it read, a number
    // too large for 32 bits.
    _level->SetTime(1);
    EXPECT_EQ(_level->GetData()->ToJson(), json);

    const FigureTiles tiles = Layer().TryGetBlock(1)->IterateAllBlockTiles(*Config());
    EXPECT_THAT(std::vector(tiles.begin(), tiles.end()), testing::ElementsAre(Tile{-2, 3}, Tile{-1, 3}, Tile{-1, 2}));
}

TEST_F(LevelFileTest, WhatIsUnknownOrDoesNotFitIsLeftOut) {
    // Exits 4 and 5 both start at x 0 on the top border, where the columns end at 2: size 3 fits,
    // size 4 does not. Exit 6 lies in a corner, 7 inside the board, and 8 is far too long.
    Load(LevelData::Parse(OneLayer(
        R"("Blocks":[{"__type":"Crate","ID":1},null,{"ID":2},{"__type":"SafeData","ID":3,"X2":true,"Figure":5,"Skin":3}],)"
        R"("Obstacles":null,"Colour":"blue","_features":[null,{"__type":"KeyFeatureData","ID":9,"OwnerID":1}],"Exits":[)"
        R"({"ID":4,"Position":{"X":0,"Y":4},"Size":3},{"ID":5,"Position":{"X":0,"Y":4},"Size":4},)"
        R"({"ID":6,"Position":{"X":-4,"Y":-5},"Size":1},{"ID":7,"Position":{"X":0,"Y":0},"Size":1},)"
        R"({"ID":8,"Position":{"X":-4,"Y":-4},"Size":2147483647}])")));

    ASSERT_EQ(Layer().Blocks().size(), 1u);
    EXPECT_EQ(Layer().TryGetSafe()->Data().Figure(), 2);
    EXPECT_EQ(Layer().TryGetSafe()->Data().Skin(), std::numeric_limits<int>::min());
    ASSERT_EQ(Layer().Exits().size(), 1u);
    EXPECT_EQ(Layer().Exits().at(4)->Direction(), ExitDirection::Top);
    EXPECT_THAT(Layer().Exits().at(4)->SideInnerTiles(), testing::ElementsAre(Tile{0, 3}, Tile{1, 3}, Tile{2, 3}));
    EXPECT_EQ(Layer().Features().size(), 1u);
    // The key's owner, block 1, was the unknown "Crate" that has been left out, so the key goes as
    // well.
    EXPECT_THAT(_level->GetData()->Layer(0).Features, testing::IsEmpty());
}

TEST_F(LevelFileTest, ABrokenLevelIsAnError) {
    // A null exit or layer is an error here, while a null block or feature in the test above is
    // just skipped.
    const std::string cases[] = {
        "{",
        "null",
        "[]",
        "{}",
        R"({"Width":"wide"})",
        R"({"Width":2000000000,"Height":2000000000,"_layers":[{}]})",
        R"({"_layers":[null]})",
        OneLayer(R"("Exits":[null])"),
        OneLayer(R"("Blocks":[{"__type":"BlockData","Figure":-1}])"),
        OneLayer(R"("Blocks":[{"__type":"BlockData","Figure":1,"Rotation":-1}])"),
        OneLayer(R"("Blocks":[{"__type":"BlockData","ID":1},{"__type":"SafeData","ID":1}])"),
        OneLayer(R"("Exits":[{"ID":1},{"ID":1}])"),
        OneLayer(R"("_features":[{"__type":"KeyFeatureData"},{"__type":"LockFeatureData"}])"),
    };
    for (const std::string& json : cases) {
        EXPECT_THROW(Load(LevelData::Parse(json)), Error) << json;
    }
}

TEST_F(LevelFileTest, CellsAreCentredAndHalvesGoAwayFromTheMiddle) {
    Load(LevelData::Parse(OneLayer("")));
    EXPECT_EQ(_level->AllCells().front(), (Tile{-3, -4}));
    EXPECT_EQ(_level->AllCells().back(), (Tile{2, 3}));
    EXPECT_EQ(_level->GetLayout().PixelToTile({3, 0.5f}), Tile::Zero) << "The cells have no size yet";

    _level->CalculateCells(2);
    EXPECT_EQ(_level->GetLayout().origin, Point(1, 1.5f));
    // Cells are 2 wide and cell 0 spans 0 to 2 around x 1. A point exactly on an edge goes
    // outwards: 2 lies half a cell right of that centre and gives column 1, and 0 gives column -1.
    const std::pair<float, int> columns[] = {{1.99f, 0}, {2, 1}, {0.01f, 0}, {0, -1}};
    for (const auto& [x, column] : columns) {
        EXPECT_EQ(_level->GetLayout().PixelToTile({x, 1.5f}), (Tile{column, 0})) << x;
    }

    _level->SetBoardSize(5, 7);
    _level->CalculateCells(2);
    EXPECT_EQ(_level->GetLayout().origin, Point(0, 0.5f));
    EXPECT_EQ(_level->GetFieldMinMaxIndexes(), std::pair(Vec2i(-2, 2), Vec2i(-3, 3)));
}

} // namespace

} // namespace Game::CoreKernel::TintroveCore
