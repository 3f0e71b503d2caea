/*
 * Plays small drawn levels through the real rules and checks which blocks leave, what their
 * mechanics do, and what progress and pay result. Act turns a short text into the model that the
 * processor expects and keeps the processes that ran; Remains writes the layer back as text, and
 * Ran opens the data of one kept process. In the pictures letters are blocks, digits are coloured
 * exits, * is a free exit, # an obstacle and $ the safe, while the text beside a picture adds
 * colours and mechanics.
 */
#include "kernel/Game.CoreKernel.Restrictions/RestrictionsController.h"
#include "kernel/Game.CoreKernel.Tintrove/Models/LevelResult.h"
#include "kernel/Game.CoreKernel.Tintrove/Processes/BombExplodeProcess.h"
#include "kernel/Game.CoreKernel.Tintrove/Processes/LevelCompleteProcess.h"
#include "kernel/Game.CoreKernel.Tintrove/Processes/MechanicProcesses.h"
#include "kernel/Game.CoreKernel.Tintrove/Restrictions/BlockRestriction.h"
#include "kernel/Game.CoreKernel.Tintrove/Restrictions/PositionRestriction.h"
#include "kernel/Game.CoreKernel.Tintrove/Tricks/TrickModels.h"
#include "tests/kernel/PuzzleTest.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

using Kit::LayerPicture;

class RulesTest : public PuzzleTest {
protected:
    /// "A" asks the exit rule about A; "hammer A", "hover A", "boom A" and "timer" do what they say.
    bool Act(std::string_view action) {
        // The target is the last character of the action. For "timer" that is r, which names no
        // block in these levels.
        const auto block = Block(action.back());
        // Copies the list, so that Ran can look into the processes after Process has returned.
        const auto keep = [this](const FeatureProcessor::Processes* processes) { _ran = *processes; };
        if (action.size() == 1) {
            return _rules->Process(MoveBlockModel().UpdateBlock(block), keep);
        }
        if (action.starts_with("boom")) {
            return _rules->Process(*block->GetFeature<BombFeatureModel>()->TimerResult(), keep);
        }
        // These are positions in the TrickInfos of the config, so the tests depend on the order
        // there. Any text that is not matched before ends up as the hover.
        const int index = action == "timer" ? 0 : action.starts_with("hammer") ? 1 : 2;
        const auto trick = BaseTrickObjectModel::Create(Config()->TrickInfos().at(index));
        trick->SetTarget(block);
        return _rules->Process(*trick, keep);
    }

    /// The blocks that are left, each with its mechanics and their counters: "A B:lock1".
    std::string Remains() const {
        std::vector<std::string> blocks;
        // The blocks come in the layer's own order, not by id: the safe, with id 36, is expected
        // after D, with id 68.
        for (const auto& [id, block] : Layer().Blocks()) {
            std::string& text = blocks.emplace_back(1, char(id));
            for (const auto& feature : block->Features()) {
                text += ":" + ToLower(Replace(AsObject(feature.get())->GetType().Name(), "FeatureModel", ""));
                // Only collectors have a counter to show, so a lock reads "lock1" but a bomb just
                // "bomb", whatever its timer says.
                if (const auto collector = std::dynamic_pointer_cast<IAssetCollector>(feature)) {
                    text += std::to_string(collector->RemainingAmount());
                }
            }
        }
        return Join(blocks, " ");
    }

    template <class T>
    T& Ran(std::size_t index) const {
        // A wrong index or a wrong type throws, which fails the test instead of reading foreign
        // data. Index 0 is the main rule's process, and its follow-ups come after it.
        return dynamic_cast<T&>(*_ran.at(index)->GetDataProcess());
    }

    FeatureProcessor::Processes _ran;
};

// A leaves if an exit of its colour, or a free one, spans its whole side and nothing stands
// between them. In the notch cases the exit is two cells high, while A reaches the near column
// only in the upper row, so the cell below decides.
TEST_F(RulesTest, ABlockLeavesOnlyWhereItTouchesItsExitAndFitsThrough) {
    const struct {
        const char* Why;
        LayerPicture Board;
        bool Leaves;
    } cases[] = {
        // clang-format off
        {"at the top", {{" 0  ",
                         " A. ",
                         "    "}}, true},
        {"a cell short", {{"    ",
                           " A.0",
                           "    "}}, false},
        {"another colour", {{"    ",
                             "1A. ",
                             "    "}}, false},
        {"a free exit", {{"    ",
                          " A. ",
                          " *  "}}, true},
        {"three deep", {{"     ",
                         " AAA0",
                         "     "}}, true},
        {"wider than the exit", {{" 0  ",
                                  " AA ",
                                  "    "}}, false},
        {"two exits side by side are not one", {{" 0* ",
                                                 " AA ",
                                                 "    "}}, false},
        {"an empty notch", {{"    ",
                             "0AA ",
                             "0.A ",
                             "    "}}, true},
        {"a block in the notch", {{"    ",
                                   "0AA ",
                                   "0BA ",
                                   "    "}}, false},
        {"an obstacle in the notch", {{"    ",
                                       "0AA ",
                                       "0#A ",
                                       "    "}}, false},
        // clang-format on
    };
    for (const auto& [why, board, leaves] : cases) {
        SCOPED_TRACE(why);
        Load({board});
        // Taken before the move, since a block that has left can no longer be asked for its cells.
        const Tile cell = *Block('A')->IterateAllBlockTiles(*Config()).begin();
        EXPECT_EQ(Act("A"), leaves);
        EXPECT_EQ(Layer().HasBlock('A'), !leaves);
        EXPECT_EQ(Layer().IsLocked(cell), !leaves);
    }
}

// Counters fall by what leaves, however it leaves. In the hover case with held blocks A and D go:
// the key of A opens B, and the freeze of C drops from 3 to 1. In the first blast A, B, C, D and F
// go, so the freeze of E drops from 6 to 1; the safe is taken too but is not counted.
TEST_F(RulesTest, MechanicsAndBoostersFollowFromWhatLeaves) {
    const std::vector<std::string> row = {" ***** ", " ABCD$ ", "       "};
    const std::vector<std::string> square = {"      ", " B.C. ", " .A.E ", " D.F$ ", "      "};
    const struct {
        const char* Why;
        LayerPicture Board;
        std::vector<const char*> Actions;
        const char* Remains;
    } cases[] = {
        {"a safe never leaves", {row}, {"$"}, "A B C D $"},
        {"each key counts for every lock", {row, "A:key B:key C:lock D:lock"}, {"A"}, "B:key C:lock1 D:lock1 $"},
        {"the last key opens them", {row, "A:key B:key C:lock D:lock"}, {"A", "hammer B"}, "C D $"},
        {"a lock without keys waits for an action", {row, "B:lock"}, {"$"}, "A B:lock0 C D $"},
        {"and then opens", {row, "B:lock"}, {"timer"}, "A B C D $"},
        {"every block counts for every freeze", {row, "C:freeze2 D:freeze3"}, {"A", "B"}, "C D:freeze1 $"},
        {"the hammer breaks ice but no lock",
         {row, "A:freeze2 B:lock C:key"},
         {"hammer A", "hammer B"},
         "B:lock1 C:key D $"},
        {"the hover takes one colour", {row, "B1"}, {"hover A"}, "B $"},
        {"and spares what is held", {row, "A:key B:lock C:freeze3"}, {"hover D"}, "B C:freeze1 $"},
        {"a bomb that leaves is harmless", {row, "A:bomb5"}, {"A"}, "B C D $"},
        {"a blast takes the ring and the safe", {square, "A:bomb5 E:freeze6"}, {"boom A"}, "E:freeze1"},
        {"locks and bombs survive it",
         {square, "A:bomb5 B:lock C:bomb9 D:key E:key"},
         {"boom A"},
         "B:lock1 C:bomb E:key"},
    };
    for (const auto& [why, board, actions, remains] : cases) {
        SCOPED_TRACE(why);
        Load({board});
        // The result of Act is ignored, because some cases try a move that is refused, such as
        // sending out the safe.
        for (const char* action : actions) {
            Act(action);
        }
        EXPECT_EQ(Remains(), remains);
        // Remains sees only features that hang on a block, so the layer's own list is checked for
        // ones whose owner is gone.
        for (const auto& feature : Layer().GetFeatures<IFeatureBlock>()) {
            EXPECT_TRUE(Layer().HasBlock(feature->OwnerID())) << "A mechanic outlived its block";
        }
    }
}

// Each action prepares the next: A leaving thaws B, the key of C opens D, and the hover then takes
// D together with E, which shares its colour.
TEST_F(RulesTest, ALevelFileWithEveryMechanicIsPlayedToItsEnd) {
    const LayerPicture first{{" 0*      ", " ABCDE.F ", "         "}, "B2:freeze1 C:key D1:lock E1 F:bomb9"};
    const LayerPicture last{{" 0*      ", " AB....$ ", "         "}, "A:gum B3:gum"};
    const std::string json = Kit::DrawLevel({first, last})->ToJson();
    Load(LevelData::Parse(json));
    const std::string written = _level->GetData()->ToJson();
    Load(LevelData::Parse(written));
    // Compares two written forms rather than the drawn one, so it shows that reading and writing
    // again changes nothing.
    EXPECT_EQ(_level->GetData()->ToJson(), written);

    for (const char* action : {"timer", "A", "B", "hammer C", "hover D", "hammer F"}) {
        EXPECT_TRUE(Act(action)) << action;
    }
    EXPECT_EQ(Remains(), "");
    EXPECT_THAT(Layer().Features(), testing::SizeIs(1)) << "Only the free exit stays";

    // Layers count from 0, so this is the second one. It needs its own Switch, as Load switches
    // only to the first.
    _level->SetLayer(1);
    Layer().Switch();
    Act("A");
    Act("B");
    EXPECT_EQ(Remains(), "$");
    EXPECT_TRUE(LevelResult::Calculate(*_level, 100).GotRare);
}

TEST_F(RulesTest, GumJoinsSidesButNotCornersAndComesOffWithTheLastPartner) {
    Load({{{" ***  ", " ABC. ", " ...D ", "      "}, "A:gum B:gum C:gum D:gum"}});
    const auto gumOf = [&](char letter) { return Block(letter)->GetFeature<GumFeatureModel>(); };
    const auto a = gumOf('A'), b = gumOf('B'), c = gumOf('C');
    // C and A both touch B along a side, while D meets C only at a corner and so has no partner.
    EXPECT_THAT(b->Connected(), testing::ElementsAre(c, a));
    EXPECT_THAT(gumOf('D')->Connected(), testing::IsEmpty());

    Act("A");
    EXPECT_THAT(Ran<GumDestroyProcessData>(1).FinalGums, testing::ElementsAre(a));
    Act("B");
    // The gum of A is listed again although its block left a move earlier, and C still carries its
    // gum afterwards.
    EXPECT_THAT(Ran<GumDestroyProcessData>(1).FinalGums, testing::ElementsAre(b, c, a));
    EXPECT_EQ(Remains(), "C:gum D:gum");
}

TEST_F(RulesTest, GluedBlocksMoveWithoutErasingEachOther) {
    Load({{{"     ", " AB. ", "     "}}});
    // A moves onto the cell that B is leaving. If each block cleared its old cell after the one
    // before had been written, B would wipe out A at {0, 0}.
    Layer().MoveBlocks({Block('A'), Block('B')}, [](const BlockModel& block) { return block.Position().Add({1, 0}); });
    EXPECT_EQ(Layer().TryGetBlock(Tile{-1, 0}), nullptr);
    EXPECT_EQ(Layer().TryGetBlock(Tile{0, 0}), Block('A'));
    EXPECT_EQ(Layer().TryGetBlock(Tile{1, 0}), Block('B'));
}

TEST_F(RulesTest, AKeysSharesWaitForTheBoardToShowThem) {
    Load({{{" *   ", " ABC ", "     "}, "A:key B:lock C:lock"}});
    // Key and lock are fetched before the move, because the block of A is gone after it.
    const auto key = Block('A')->GetFeature<KeyFeatureModel>();
    const auto firstLock = Block('B')->GetFeature<LockFeatureModel>();
    Act("A");

    std::vector<AssetProgressModel> shares, again;
    ASSERT_TRUE(Layer().GetCollectAssetProgress().TryGetCollectProgressModel(AssetKeys::Key, *key, shares));
    ASSERT_EQ(shares.size(), 2u);
    EXPECT_EQ(shares[0].AssetCollector, firstLock);
    // The shares are handed out once: the first call gives one for each of the two locks, and the
    // second finds none.
    EXPECT_FALSE(Layer().GetCollectAssetProgress().TryGetCollectProgressModel(AssetKeys::Key, *key, again));
    // A follow-up is tried again until it no longer applies, and that last try must not clear the
    // data of the process that already ran.
    EXPECT_EQ(Ran<KeyDestroyProcessData>(1).FinalKeys.size(), 1u) << "The rule's next test emptied its data part";
}

TEST_F(RulesTest, ABlastEarnsNothingAndTakesTheSafeOfTheLastLayer) {
    const std::vector<std::string> rows = {"      ", " AB.$ ", "      "};
    Load({{rows, "A:bomb5"}, {rows}});
    // Holding the bomb itself keeps it usable below, when its block no longer exists.
    const auto bomb = Block('A')->GetFeature<BombFeatureModel>();
    const LevelProgress before = _level->CalculateProgress();
    Act("boom A");
    EXPECT_EQ(Remains(), "$");
    EXPECT_EQ(Ran<BombExplodeDataProcess>(0).ExplodedBlocks.size(), 2u);
    EXPECT_FALSE(_level->Layers()[1]->TryGetSafe());
    EXPECT_EQ(Layer().VanishedBlocks(), 2);
    // The safe that went counts neither way, as it did while there: nothing was cleared, so nothing is earned.
    const LevelProgress after = _level->CalculateProgress();
    // Six blocks are drawn on the two layers. The safe that was taken is not counted, and A and B
    // still are although they are gone, which gives 5.
    EXPECT_EQ(after.Current, 5);
    EXPECT_EQ(after.Total, before.Total);
    EXPECT_EQ(after.Value, before.Value);

    // The timer result is processed a second time, now without an owner on the board: the rule
    // still runs but has nothing to take.
    EXPECT_TRUE(_rules->Process(*bomb->TimerResult()));
    EXPECT_EQ(Remains(), "$") << "A bomb without a block took something";
}

TEST_F(RulesTest, NoSafeThatABlastTakesRaisesProgressOnAnyLayer) {
    const std::vector<std::string> withSafe = {"      ", " AB.$ ", "      "};
    const std::vector<std::string> without = {"      ", " AB.  ", "      "};
    // Levels of the editor, whose last layer has no safe: the blast takes the one of the layer in play, or of a later
    // layer.
    const struct {
        std::vector<LayerPicture> layers;
        size_t safeLayer;
    } cases[] = {
        {{{withSafe, "A:bomb5"}, {without}}, 0},
        {{{without, "A:bomb5"}, {withSafe}, {without}}, 1},
    };
    for (const auto& [layers, safeLayer] : cases) {
        Load(layers);
        const LevelProgress before = _level->CalculateProgress();
        Act("boom A");
        ASSERT_FALSE(_level->Layers()[safeLayer]->TryGetSafe()) << safeLayer;
        const LevelProgress after = _level->CalculateProgress();
        EXPECT_EQ(after.Current, before.Current) << safeLayer;
        EXPECT_EQ(after.Total, before.Total) << safeLayer;
        // Three things went, A, B and the safe, but the real count drops by 2, so the safe was not
        // in it before either.
        EXPECT_EQ(after.RealCurrent, before.RealCurrent - 2) << "Only the two blocks went, in " << safeLayer;
        EXPECT_EQ(after.Value, before.Value) << safeLayer;
    }
}

TEST_F(RulesTest, BlocksArePricedByTheProgressTheyMake) {
    Load({{{" ****  ", " ABCD$ ", "       "}}});
    // Held here because the layer drops the block when it leaves, while its price is read
    // afterwards. The safe is not among the blocks to clear, so A is one of four; its share of
    // 32.5 is a half and rounds to the even 32.
    const auto block = Block('A');
    Act("A");
    EXPECT_EQ(block->Price(), 32); // A quarter of 100 x 1.3.
    EXPECT_EQ(_level->CalculateProgress().Value, 0.25f);

    Load({{{"   ", " $ ", "   "}}});
    EXPECT_EQ(_level->CalculateProgress().Value, 1) << "Nothing to clear counts as all cleared";
}

TEST_F(RulesTest, ARunPaysByWhatIsClearedAndRoundsHalvesToEven) {
    // Leaves wasRare out of the comparison; the other five values keep their order.
    const auto result = [&] {
        const auto [main, full, fail, star, wasRare, gotRare] = LevelResult::Calculate(*_level, 100);
        return std::tuple(main, full, fail, star, gotRare);
    };
    const LayerPicture board{{" ****  ", " $ABCD ", "  **** "}, "D:bomb5"};
    Load({board});
    Act("A");
    // One block of four makes 32.5 and three make 97.5. Rounding to even gives 32 and 98, where
    // rounding halves up would give 33 and rounding them down 97.
    EXPECT_EQ(result(), std::tuple(32, 0, 8, 0, false));
    Act("B");
    Act("C");
    EXPECT_EQ(result(), std::tuple(98, 0, 2, 0, false));
    Act("D");
    EXPECT_EQ(result(), std::tuple(130, 30, 0, 3, true));

    Load({board});
    // The same board and order as above, but D explodes instead of leaving. The main pay stays at
    // the 98 of three blocks, although the board ends up empty.
    for (const char* action : {"A", "B", "C", "boom D"}) {
        Act(action);
    }
    EXPECT_EQ(result(), std::tuple(98, 0, 0, 0, false))
        << "An explosion spoils the full clear, and the safe that it takes earns nothing";
}

TEST_F(RulesTest, FreezesOfTheClockAddUpAndOnlyASafeCelebrates) {
    Load({{{"   ", " A ", "   "}}});
    Act("timer");
    _level->SetTimerFreeze(4);
    Act("timer");
    // One timer adds 10, so the 4 seconds still left become 14. The maximum keeps the sum of both
    // timers, 20, and is not lowered by setting the rest to 4.
    EXPECT_EQ(_level->TimerFreeze(), 14);
    EXPECT_EQ(_level->MaxTimerFreeze(), 20);

    LevelCompleteModel complete;
    EXPECT_FALSE(_rules->Process(complete));
    // The safe is on the second layer while the first is in play, so the rule looks at the whole
    // level and not just at the current layer.
    Load({{{"   ", " A ", "   "}}, {{"   ", " $ ", "   "}}});
    EXPECT_TRUE(_rules->Process(complete));
}

TEST_F(RulesTest, RestrictionsWidenEachOther) {
    Load({{{"     ", " ABC ", "     "}}});
    // Bound before the controller is created, since the container builds the controller from what
    // it holds.
    ProjectContainer().BindInstance(_level);
    const auto controller = ProjectContainer().Create<RestrictionsController>();
    const auto pickable = [&] {
        std::string letters;
        for (const auto& [id, block] : Layer().Blocks()) {
            letters += controller->IsAvailable(BlockRestrictionModel(block)) ? std::string(1, char(id)) : "";
        }
        return letters;
    };
    const auto onlyA = std::make_shared<BlockRestriction>(Block('A'));
    const auto onlyB = std::make_shared<BlockRestriction>(Block('B'));

    EXPECT_EQ(pickable(), "ABC");
    // B stands on the centre tile, yet no block can be picked: allowing a position does not allow
    // the block on it. The full restriction does not take back the allowed tile either.
    controller->SetRestrictions({std::make_shared<FullRestriction>(), std::make_shared<PositionRestriction>(Tile{})});
    EXPECT_EQ(pickable(), "");
    EXPECT_TRUE(controller->IsAvailable(PositionRestrictionModel(Tile{})));
    controller->SetRestrictions({onlyA, onlyA, onlyB});
    EXPECT_EQ(pickable(), "AB");
    // Equal restrictions are counted. Of two onlyA one is left, so A stays allowed, and removing
    // onlyB once more than it was set does no harm.
    controller->RemoveRestrictions({onlyA, onlyB, onlyB});
    EXPECT_EQ(pickable(), "A");
}

} // namespace

} // namespace Game::CoreKernel::TintroveCore
