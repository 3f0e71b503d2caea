/*
 * Runs the level checker on levels that are drawn as text pictures or written as damaged JSON, and
 * compares the wording of its verdicts. Drawn levels are turned into JSON first, so they enter the
 * checker by the same way as a file. The tests go from solving, through faults in the level and in
 * its document, to the length of a verdict, the search bounds and the shipped levels. The last
 * test compares the keys that the review lists with those that the game's records write, which
 * ties two separate tables together.
 */
#include "engine/json/JsonTree.h"
#include "tests/kernel/PuzzleTest.h"
#include "tools/level-check/solver/Check.h"
#include "tools/level-check/solver/Document.h"

#include <boost/json/serialize.hpp>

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
    // Capital letters are blocks named by their character code, so A is 65; a digit at the edge is
    // an exit of that colour. In the second picture "$" must first step down into the gap, which
    // is the one set-up move; without the gap there is no solution. With freeze2, C leaves first
    // and its key opens B, and A thaws after those two. With the key on A behind a locked B,
    // neither can leave. Gum makes two blocks leave in one move, or holds both when one is stuck.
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
    // The picture " AB.0" puts A at (-1,0), B at (0,0) and exit 201 on the right. Moving A to
    // (0,0) or adding an obstacle there therefore hits B. ChangeSize() adds to the size, so 1
    // becomes 2000000001. SetId('A') gives the exit the 65 that block A already has, and the key's
    // numbers 1 and 2 match no ID on the board.
    const std::pair<Spoil, const char*> cases[] = {
        {[](LayerData& layer) { layer.Blocks[0]->ChangePosition({0, 0}); }, "blocks 65 and 66 overlap at x:0 y:0"},
        {[](LayerData& layer) { layer.Blocks[0]->ChangePosition({5, 0}); }, "block 65 is off the board"},
        {[](LayerData& layer) { layer.Obstacles.push_back({0, 0}); }, "block 66 overlaps an obstacle"},
        {[](LayerData& layer) { layer.Exits[0]->ChangeSize(2'000'000'000); },
         "layer 1: exit 201 has size 2000000001, but the border has room for 1 there, so the game drops it"},
        {[](LayerData& layer) { layer.Exits[0]->ChangePosition({20, 20}); },
         "layer 1: exit 201 does not lie along the border, so the game drops it"},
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

TEST_F(LevelCheckTest, NamesWhatTheGamesReaderWouldDropOrBend) {
    using Object = boost::json::object;
    using Spoil = void (*)(Object& level, Object& layer, Object& block);
    // The cases damage the parsed tree through references to the level, its layer and the first
    // block. The expected text gives the path to the damage, then what is wrong there. Some
    // numbers sit just past a limit, such as 0 for a timer that starts at 1, or 4294967296, which
    // would become 0 if cut to 32 bits.
    const std::pair<Spoil, const char*> cases[] = {
        {[](Object&, Object&, Object& block) { block["__type"] = "Blok"; },
         R"(_layers[0].Blocks[0]: "__type" "Blok" is no block, so the game drops it)"},
        {[](Object&, Object&, Object& block) { block.erase("__type"); },
         R"(_layers[0].Blocks[0]: has no "__type", so the game drops this block)"},
        {[](Object&, Object& layer, Object&) {
             layer["_features"].as_array().push_back(Object{{"__type", "LevelData"}});
         },
         R"(_layers[0]._features[0]: "__type" "LevelData" is no mechanic, so the game drops it)"},
        {[](Object&, Object& layer, Object& block) { layer["_features"].as_array().push_back(block); },
         R"(_layers[0]._features[0]: "__type" "BlockData" is no mechanic, so the game drops it)"},
        {[](Object&, Object& layer, Object&) { layer["Blocks"].as_array().push_back(nullptr); },
         "_layers[0].Blocks[2]: is Null, where the game reads Object"},
        {[](Object& level, Object&, Object&) { level["Time"] = -1; }, "Time: -1 is outside 0 to 9223372036854775807"},
        {[](Object&, Object& layer, Object&) {
             layer["_features"].as_array().push_back(
                 Object{{"__type", "BombFeatureData"}, {"ID", 300}, {"OwnerID", 65}, {"_timer", 0}});
         },
         "_layers[0]._features[0]._timer: 0 is outside 1 to 2147483647"},
        {[](Object& level, Object&, Object&) { level["Time"] = 0; },
         "Time: 0 seconds, so the level is lost as soon as its clock runs"},
        {[](Object&, Object& layer, Object&) {
             layer["_features"].as_array().push_back(
                 Object{{"__type", "BombFeatureData"}, {"ID", 300}, {"OwnerID", 65}});
             // A null timer counts the same as a missing one. Both bombs are named, in the order
             // of the list, with "; " between the faults.
             layer["_features"].as_array().push_back(
                 Object{{"__type", "BombFeatureData"}, {"ID", 301}, {"OwnerID", 66}, {"_timer", nullptr}});
         },
         R"(_layers[0]._features[0]: a bomb has no "_timer", so it goes off as soon as the clock runs; )"
         R"(_layers[0]._features[1]: a bomb has no "_timer")"},
        {[](Object&, Object& layer, Object&) {
             layer["_features"].as_array().push_back(
                 Object{{"__type", "FreezeFeatureData"}, {"ID", 300}, {"OwnerID", 65}, {"_count", -5}});
         },
         "_layers[0]._features[0]._count: -5 is outside 0 to 2147483647"},
        {[](Object& level, Object&, Object&) { level["Width"] = "5"; },
         "Width: is String, where the game reads Integer"},
        {[](Object& level, Object&, Object&) { level["Width"] = -5; },
         "Width: -5 cells, but a board is at least 1 cell wide and 1 high"},
        {[](Object& level, Object&, Object&) { level["Height"] = 0; },
         "Height: 0 cells, but a board is at least 1 cell wide and 1 high"},
        {[](Object&, Object&, Object& block) { block["Skin"] = 1.5; },
         "_layers[0].Blocks[0].Skin: is Float, where the game reads Integer"},
        {[](Object&, Object&, Object& block) { block["ID"] = 4294967296; },
         "_layers[0].Blocks[0].ID: 4294967296 is outside -2147483648 to 2147483647"},
        {[](Object& level, Object&, Object&) { level["Heigth"] = 8; }, "Heigth: the game knows no such key"},
        {[](Object&, Object&, Object& block) { block["X2"] = true; },
         "_layers[0].Blocks[0].X2: a BlockData knows no such key"},
        {[](Object&, Object&, Object& block) { block["Rotation"] = 2147483647; },
         "layer 1: block 65 has rotation 2147483647, but its figure has 1"},
        {[](Object&, Object&, Object& block) { block["Figure"] = -1; },
         "layer 1: block 65 has figure -1, but there are"},
        {[](Object&, Object&, Object& block) { block["Skin"] = 7; }, "layer 1: block 65 has colour 7, but there are 6"},
        {[](Object&, Object& layer, Object&) { layer["Exits"].as_array()[0].as_object()["Color"] = 6; },
         "layer 1: exit 201 has colour 6, but there are 6"},
        {[](Object& level, Object&, Object& block) {
             level["Time"] = -1;
             block["__type"] = nullptr;
         },
         R"(Time: -1 is outside 0 to 9223372036854775807; _layers[0].Blocks[0]: has no "__type")"},
    };
    const std::string sound = Kit::DrawLevel({{{"     ", " AB.0", "     "}}})->ToJson();
    // Proves the undamaged text sound, so that a fault in a case below can come from its damage
    // alone.
    ASSERT_TRUE(LevelCheck::Check(sound, Config()).IsSound);
    for (const auto& [spoil, text] : cases) {
        // Parsed again for each case, since `spoil` writes into the tree. The references point
        // into this tree and must not outlive it; the changed tree is then written out, because
        // the checker reads text and not trees.
        JsonTree tree = JsonValue::Parse(sound).Tree();
        Object& layer = tree.as_object()["_layers"].as_array()[0].as_object();
        spoil(tree.as_object(), layer, layer["Blocks"].as_array()[0].as_object());
        const auto verdict = LevelCheck::Check(boost::json::serialize(tree), Config());
        EXPECT_THAT(verdict.Text, testing::StartsWith(text));
        EXPECT_FALSE(verdict.IsSound) << text;
    }
}

TEST_F(LevelCheckTest, NamesAKeyWrittenTwiceAndTheOneThatTheGameReads) {
    const std::string sound = Kit::DrawLevel({{{"     ", " AB.0", "     "}}})->ToJson();
    // The text with `twice` written before the first `before`, which a key of the same name follows.
    const auto with = [&](std::string_view before, std::string_view twice) {
        std::string text = sound;
        // Finds the first occurrence, so "Skin" means that of the first block and "Color" that of
        // the first exit. A key that is not there is reported by the expectation, after which
        // insert() throws for the position npos.
        const std::size_t at = text.find(before);
        EXPECT_NE(at, std::string::npos) << before;
        return text.insert(at, twice);
    };
    // The repeats are spliced into the text because a JSON object in memory holds a key once. Two
    // more "Width" in front of the original make the 3 in the message.
    const std::pair<std::string, const char*> cases[] = {
        {with("\"Time\"", "\"Time\": 9, "), "Time: is written twice, and the game reads only the last of them"},
        {with("\"Width\"", "\"Width\": 50, \"Width\": 7, "),
         "Width: is written 3 times, and the game reads only the last of them"},
        {with("\"Skin\"", "\"Skin\": 3, "),
         "_layers[0].Blocks[0].Skin: is written twice, and the game reads only the last of them"},
        {with("\"Color\"", "\"Color\": 3, "),
         "_layers[0].Exits[0].Color: is written twice, and the game reads only the last of them"},
    };
    for (const auto& [text, fault] : cases) {
        const auto verdict = LevelCheck::Check(text, Config());
        EXPECT_EQ(verdict.Text, fault);
        EXPECT_FALSE(verdict.IsSound) << fault;
    }
    // The last is the one that the game reads.
    EXPECT_EQ(LevelData::Parse(with("\"Width\"", "\"Width\": 50, "))->Width, LevelData::Parse(sound)->Width);
    // The last brace closes the level object, so here the 50 comes after the original width and
    // wins.
    EXPECT_EQ(LevelData::Parse(std::string(sound).insert(sound.rfind('}'), ", \"Width\": 50"))->Width, 50);
}

// However large the file, the verdict is a line that a designer can read: what the file holds is quoted in part, and
// what repeats is counted.
TEST_F(LevelCheckTest, AVerdictQuotesInPartAndCountsWhatRepeats) {
    const std::string sound = Kit::DrawLevel({{{"     ", " AB.0", "     "}}})->ToJson();
    const auto withLevelKeys = [&](const std::string& members) {
        return std::string(sound).insert(sound.find('{') + 1, members);
    };
    const std::string huge(1'000'000, 'k');
    std::string unknown, outOfRange;
    // These keys differ but their fault reads alike, so three are quoted and the other 19997 are
    // folded into a count.
    for (int i = 0; i < 20'000; ++i) {
        unknown += fmt::format(R"("k{}": 1, )", i);
    }
    for (int i = 0; i < 100; ++i) {
        // 4294967296 is 2 to the power of 32, so none of these IDs fits in 32 bits. The message
        // quotes the value and thus differs from block to block, which rules out folding; instead
        // the first 20 are shown and 80 are counted.
        outOfRange += fmt::format(R"({{"__type": "BlockData", "ID": {}}}, )", 4'294'967'296 + i);
    }
    std::string blocks = sound;
    // Skips the 10 characters of `"Blocks":[`, so the new blocks come first in the list and take
    // the indexes 0 to 99.
    blocks.insert(blocks.find(R"("Blocks":[)") + 10, outOfRange);
    std::string type = sound;
    type.replace(type.find(R"("BlockData")"), 11, fmt::format(R"("{}")", huge));

    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {withLevelKeys(fmt::format(R"("{0}": 1, "{0}": 2, )", huge)),
         {"k... (1000000 bytes in all): is written twice", "k... (1000000 bytes in all): the game knows no such key"}},
        {withLevelKeys(unknown),
         {"k0: the game knows no such key; k1: the game knows no such key; k2: the game knows no such key; "
          "19997 more places: the game knows no such key"}},
        {blocks,
         {"_layers[0].Blocks[0].ID: 4294967296 is outside", "_layers[0].Blocks[19].ID: 4294967315 is outside",
          "; and 80 more faults"}},
        {type, {R"x(k... (1000000 bytes in all)" is no block)x"}},
    };
    for (const auto& [json, parts] : cases) {
        const auto verdict = LevelCheck::Check(json, Config());
        EXPECT_LT(verdict.Text.size(), 4096) << verdict.Text.substr(0, 300);
        for (const std::string& part : parts) {
            EXPECT_THAT(verdict.Text, testing::HasSubstr(part));
        }
        EXPECT_FALSE(verdict.IsSound);
    }
}

TEST_F(LevelCheckTest, APathGoesRoundWhatIsInTheWayCellByCell) {
    // The board is three cells wide and two high, so x runs from -1 to 1 and y from -1 to 0, with
    // up as positive. The straight way is barred at (0,0); the path drops to the lower row, passes
    // under the obstacle and climbs back at (1,0), next to the exit.
    const auto verdict = Check(*Kit::DrawLevel({{{"     ", " A#.0", " ... ", "     "}}}));
    ASSERT_EQ(verdict.Moves.size(), 1u);
    EXPECT_EQ(LevelCheck::ToString(verdict.Moves[0]), "layer 1, block 65: (-1,0) (-1,-1) (0,-1) (1,-1) (1,0)");
}

TEST_F(LevelCheckTest, FindsLongSetUpsAndSaysWhenItGaveUp) {
    // The square must cross the whole board before anything else can leave.
    Load({{{"      ", " BAAC ", " BAAC ", " DEEF ", " DGHF ", " I..J ", "  11  "}, "A1"}});

    // With the default bounds the square needs 80 set-up moves and then one that clears it. The
    // result is still Unsolvable, since the remaining blocks have no exit, but the moves found up
    // to that point are kept.
    const auto exact = LevelCheck::Solve(*_level);
    EXPECT_EQ(exact.SetUpMoves(), 80);
    EXPECT_FALSE(exact.Moves.back().IsSetUp);
    EXPECT_EQ(exact.Result, LevelCheck::Outcome::Unsolvable) << "The other blocks have no exit";

    // A bound of 10 cuts the exact search short and the guided one takes over. It may find a
    // longer way, so 80 is a floor here and not the expected count.
    const auto guided = LevelCheck::Solve(*_level, {.Exact = 10});
    EXPECT_GE(guided.SetUpMoves(), 80);
    // With both searches cut at 10 the answer is GaveUp, which says that the search ran out and
    // not that the level has no solution.
    EXPECT_EQ(LevelCheck::Solve(*_level, {.Exact = 10, .Guided = 10}).Result, LevelCheck::Outcome::GaveUp);
}

TEST_F(LevelCheckTest, EveryShippedLevelIsSound) {
    const auto addresses = Assets::List("levels");
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(addresses.empty());
    for (const std::string& address : addresses) {
        const auto verdict = LevelCheck::Check(Assets::Load<TextAsset>(address)->Text, Config());
        EXPECT_TRUE(verdict.IsSound) << address << ": " << verdict.Text;
    }
}

// The review keeps a table of its own of the format, so that it can say where in a file a level goes wrong. It must
// know every class and key that the game's records read, and nothing more.
TEST_F(LevelCheckTest, TheReviewKnowsEveryRecordAndKeyOfTheGameAndNoOther) {
    LevelData level;
    LayerData& layer = level.AddLayer();
    for (const TypeInfo* type : TypeRegistry::Current().All(TypeRegistry::Access::Polymorph)) {
        // A type that cannot be created gives null, both casts then fail, and it is passed over. A
        // type that is neither a block nor a feature falls through in the same way. A new mechanic
        // therefore joins this test by being registered.
        const std::shared_ptr<Object> made = type->CanCreate() ? type->Create() : nullptr;
        if (auto block = std::dynamic_pointer_cast<BlockData>(made)) {
            layer.Blocks.push_back(std::move(block));
        } else if (auto feature = std::dynamic_pointer_cast<FeatureData>(made)) {
            layer.Features.push_back(std::move(feature));
        }
    }
    // The loop above adds neither exits nor obstacles. Left empty, these lists would write none of
    // the keys of their elements, and the comparison below would miss them.
    layer.Exits.push_back(std::make_shared<ExitData>());
    layer.Obstacles.push_back({});
    // Records as they are made: the review may find fault with their values, but with none of their keys or classes.
    const std::string json = level.ToJson();
    EXPECT_THAT(LevelCheck::ReviewDocument(json),
                testing::Each(testing::Field(
                    &LevelCheck::Fault::What,
                    testing::Not(testing::AnyOf(testing::HasSubstr("no such key"), testing::HasSubstr("drop"))))))
        << json;

    // What the game wrote, key by key, under the record that holds it. A list's element is named by its "__type";
    // any other object by the key that holds it.
    const std::map<std::string_view, std::string_view> holders = {{"_layers", "LayerData"},
                                                                  {"Exits", "ExitData"},
                                                                  {"Obstacles", "Tile"},
                                                                  {"Position", "Tile"},
                                                                  {"Tiles", "Tile"}};
    std::set<std::string> written;
    // Collects names such as "BlockData.Position" and "Tile.X". Elements of a list get the record
    // name that the list itself was given, and a "__type" in the object overrides it. It is a
    // std::function because it calls itself, which a lambda cannot do through its own `auto` name.
    std::function<void(const JsonTree&, std::string_view)> walk = [&](const JsonTree& value, std::string_view record) {
        if (value.is_array()) {
            for (const JsonTree& element : value.as_array()) {
                walk(element, record);
            }
            return;
        }
        if (!value.is_object()) {
            return;
        }
        const auto& object = value.as_object();
        const auto type = object.find("__type");
        const std::string name = type != object.end() ? std::string(type->value().as_string()) : std::string(record);
        for (const auto& [key, member] : object) {
            if (key != "__type") {
                written.insert(fmt::format("{}.{}", name, std::string_view(key)));
                // A key that is missing from `holders` gives its value no record name. That does
                // no harm to numbers, or to lists whose elements carry a "__type", but a new kind
                // of nested object without one needs an entry there.
                const auto holder = holders.find(std::string_view(key));
                walk(member, holder != holders.end() ? holder->second : "");
            }
        }
    };
    walk(JsonValue::Parse(json).Tree(), "LevelData");

    const std::vector<std::string> listed = LevelCheck::KnownKeys();
    // The set sorts the names, as set_difference requires, and also swallows repeats, which is why
    // the sizes are compared at the end.
    const std::set<std::string> known(listed.begin(), listed.end());
    std::vector<std::string> unknown;
    std::vector<std::string> invented;
    std::ranges::set_difference(written, known, std::back_inserter(unknown));
    std::ranges::set_difference(known, written, std::back_inserter(invented));
    EXPECT_THAT(unknown, testing::IsEmpty()) << "The game reads these, and the review calls them unknown";
    EXPECT_THAT(invented, testing::IsEmpty()) << "The review takes these, and the game ignores them";
    EXPECT_EQ(listed.size(), known.size()) << "The review lists a key twice";
}

} // namespace

} // namespace Game::CoreKernel::TintroveCore
