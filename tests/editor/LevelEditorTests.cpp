/*
 * Drives the level editor by its own buttons, dialogs, keys and drags, and checks the board, the
 * level catalogue and the stored levels. The fixture opens the editor before each test, and most
 * tests then start a new level to draw on a known empty board. Boards are compared as JSON text,
 * so undo, saving, loading and a test run must bring back the whole level and not just its looks.
 * Some tests call the brushes, the model editor and the undo manager directly, where the rule
 * under test lies below the buttons. Steps and waits between actions matter throughout, because
 * dialogs, layout and state changes need frames to take effect.
 */
#include "app/Core.Cheats/CheatList.h"
#include "editor/Core.Interface.UISolution/ContextMenuWindow.h"
#include "editor/Core.Interface.UISolution/DragScrollView.h"
#include "editor/Game.CoreKernel.EditorState/GroupsLevelsManager.h"
#include "editor/Game.CoreKernel.EditorState/UndoManager.h"
#include "editor/Game.CoreKernel.LevelToolkit.Files/LevelFilesServer.h"
#include "editor/Game.CoreKernel.Tintrove.Editor/LevelEditorManager.h"
#include "engine/platform/Preferences.h"
#include "engine/text/TextInput.h"
#include "engine/toolkit/Document.h"
#include "interfaces/Core.Interface.GameState/GameStates.h"
#include "kernel/Game.CoreKernel.Gameplay/GameplayManager.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/FreeExitFeatureModel.h"
#include "standins/Documents/DocumentsStandIn.h"
#include "tests/kit/game/GameTest.h"

#include <random>

namespace Game::LevelEditor {
namespace {

using Names = std::vector<std::string>;

// A test that leaves the editor has to come back through Open or WaitForEditor before it touches
// the board again.
class LevelEditorTest : public Kit::AdminGameTest {
public:
    LevelModelEditor& Editor() { return Get<LevelModelEditor>(); }
    GroupsLevelsManager& Catalogue() { return Get<GroupsLevelsManager>(); }

    /// Without the id counter, which even a refused edit advances.
    std::string Board() {
        const auto data = Get<LevelEditorManager>().GetLevelData();
        data->maxInstanceId = 0;
        return data->ToJson();
    }

    void Open() {
        // Finds the cheat list by its header and runs its first entry, as a tester would from the
        // menu. Without such a list nothing is run, and it is the wait below that fails.
        for (const auto& provider : CurrentContainer().ResolveAll<ICheatProvider>()) {
            for (const CheatList& list : provider->Cheats()) {
                if (list.Header == "Level Editor") {
                    EXPECT_EQ(list.Cheats.at(0)->Execute({}), CheatAction::Hide);
                }
            }
        }
        WaitForEditor();
    }

    void WaitForEditor() {
        WaitForState(GameStates::LevelEditor);
        // The state can change before a level is there, so both are awaited. The two steps after
        // that give the views frames to lay themselves out.
        WaitUntil([&] { return Editor().HasLevel(); });
        Step(2);
    }

    // Taps the paths in order. The steps after each tap let what it opened appear, so the next
    // path may lie inside a dialog or dropdown that the one before it brought up.
    void Click(std::initializer_list<std::string_view> paths) {
        for (const std::string_view path : paths) {
            Tap(path);
            Step(6);
        }
    }

    // Goes from tile to world to screen through the editor's camera. The point holds only for the
    // present view, so it is worked out anew for each tap.
    Vec2 PointOf(Tile tile) {
        const Vec2 world = Editor().Level().GetLayout().TileToPixel(tile);
        return Vec2(Editor().Views().GetLevelView().CameraGameplay().WorldToScreenPoint(Vec3(world, 0)));
    }

    // Uses whichever tool is picked at the time, in the order the tiles are given, which matters
    // for exits.
    void Paint(std::initializer_list<Tile> tiles) {
        for (const Tile tile : tiles) {
            Tap(PointOf(tile));
        }
    }

    // Items count from 0, and an index past the end throws. Opening the tab selects its first
    // item, so the tap has to come second.
    void Pick(const std::string& tab, int item) {
        Click({tab + "Tab"});
        Tap(*Find("Tools/" + tab + "/List").Children().at(item));
    }

    // The step after the key goes down lets a frame see it before the action starts, and the step
    // after its release keeps it from colouring what comes next.
    void Holding(Key key, const std::function<void()>& action) {
        RawInput::Current().ReportKey(key, true);
        Step();
        action();
        RawInput::Current().ReportKey(key, false);
        Step();
    }

    // Empties the field by Backspace first, so a field with a default, such as a number, ends up
    // with this text alone.
    void Fill(const std::string& field, std::string text) {
        Click({field + "/input"});
        while (!Find<Toolkit::TextBox>(field + "/input").Input().Text().empty()) {
            PressKey(Key::Backspace);
        }
        Type(std::move(text));
    }

    // Closes the dialog after reading it. Left open, it would satisfy the wait of the next call
    // with the old message.
    void ExpectResult(std::string_view message) {
        WaitFor("InfoDialog");
        EXPECT_EQ(Find<Toolkit::Label>("InfoDialog/message").Text(), message);
        Click({"InfoDialog/OK"});
    }

    void StartNewLevel() { Click({"LevelsBar/arrow-down-icon", "LoadDialog/New Level"}); }

    void SaveInNewGroup(std::string group, std::string level) {
        Click({"save-icon", "SaveDialog/plus-icon"});
        Fill("New Group Name", std::move(group));
        Fill("Level Name", std::move(level));
        SaveCapture("editor-save");
        Click({"SaveDialog/Save"});
        ExpectResult("Save success!");
    }

protected:
    // The game has to be running before Open can look for cheats.
    void SetUp() override {
        AdminGameTest::SetUp();
        Open();
    }
};

TEST_F(LevelEditorTest, ALevelIsDrawnTriedSavedFoundAgainAndFiledAway) {
    SaveCapture("editor-field");
    StartNewLevel();
    // No tool has been picked yet, and the tap draws an obstacle, as the check of {2, 3} further
    // down confirms.
    Paint({{2, 3}});
    Pick("Blocks", 0);
    Paint({{-3, 0}, {-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}});
    SaveCapture("editor-blocks");
    Pick("Exits", 0);
    // The middle tile comes last, so two separate exits have to be joined into the one of size 3
    // that is checked below.
    Paint({{-4, 1}, {-4, 3}, {-4, 2}});
    Pick("Exits", 6);
    Paint({{0, -4}});
    SaveCapture("editor-exits");
    for (int mechanic = 0; mechanic < 5; ++mechanic) {
        Pick("Mechanics", mechanic);
        // Mechanic 0 goes to x = 2 and mechanic 4 to x = -2, so no tile gets two.
        Paint({{2 - mechanic, 0}});
    }
    // A tap with Shift opens the settings of the block's feature, here the bomb that the first
    // mechanic put at {2, 0}.
    Holding(Key::Shift, [&] { Paint({{2, 0}}); });
    Fill("FeatureWindow/Timer:", "75");
    SaveCapture("editor-mechanics");
    Click({"FeatureWindow/close-button"});
    EXPECT_EQ(Editor().BlockAt({2, 0})->GetFeature<BombFeatureModel>()->GetTimer(), 75);
    EXPECT_EQ(Editor().Layer().Features().size(), 6u);
    EXPECT_EQ(Editor().ExitAt({-4, 1})->Data().Size(), 3);
    EXPECT_TRUE(Editor().Layer().Obstacles().contains({2, 3}));

    Click({"LayerAdd", "Layer2", "Time+30"});
    Pick("Blocks", 1);
    Paint({{0, 0}});
    Drag(PointOf({0, 0}), PointOf({-2, 2}));
    // The new layer holds just this block, so the first entry is the right one.
    const auto block = Editor().Layer().Blocks().begin()->second;
    EXPECT_EQ(block->Position(), (Tile{-2, 2}));
    // With Control held a tap turns the block instead of painting, and one tap makes the rotation
    // 1.
    Holding(Key::Control, [&] { Paint({{-2, 2}}); });
    EXPECT_EQ(block->Data().Rotation(), 1);

    const std::string drawn = Board();
    Holding(Key::Control, [&] { PressKey(Key::Z); });
    // Undo has to change the text and redo has to bring it back exactly.
    EXPECT_NE(Board(), drawn);
    Click({"ControlBar/arrow-right-icon"});
    EXPECT_EQ(Board(), drawn);

    Click({"Tools/Play"});
    WaitForState(GameStates::Core);
    WaitForInput();
    // In a test run this button leads back to the editor, and the drawing has to come back
    // unchanged although it has not been saved yet.
    Click({"CoreHUD/Settings"});
    WaitForEditor();
    EXPECT_EQ(Board(), drawn);

    SaveInNewGroup("drafts", "first");
    Click({"LevelsBar/cross-icon"});
    WaitForState(GameStates::Meta);
    // A restart drops what is in memory, so the level that opens next comes from the store.
    Reboot();
    Open();
    Click({"LevelsBar/arrow-down-icon", "LoadDialog/Groups/input"});
    SaveCapture("editor-load");
    Click({"dropdown/drafts", "LoadDialog/Load Level"});
    WaitUntil([&] { return Catalogue().CurrentLevel()->ID == "first"; });
    EXPECT_EQ(Board(), drawn);
    const Names shipped = Catalogue().LevelsOf("main");
    // Asks the level source itself and not the catalogue, so it shows what was really written.
    const auto stored = [&](const std::string& group, const std::string& level) {
        return Await(Get<ILevelSource>().Load(group, level))->Data.ToText();
    };
    const std::string first = stored("drafts", "first");
    const std::string second = stored("main", "2");

    // Taps in the panel add to the selection, so the copy takes both levels.
    Click({"menu-icon", "LevelsPanel/Levels/1", "LevelsPanel/Levels/2"});
    SaveCapture("editor-panel");
    Click({"Copy To", "SelectGroupDialog/Groups/input", "dropdown/drafts"});
    SaveCapture("editor-select-group");
    Click({"Return"});
    ExpectResult("Copy success!");
    EXPECT_EQ(Catalogue().LevelsOf("drafts"), (Names{"1", "2", "first"}));

    Click({"LevelsPanel/Groups/input"});
    SaveCapture("editor-panel-groups");
    Click({"dropdown/drafts", "LevelsPanel/Levels/1", "LevelsPanel/Levels/2", "LevelsPanel/Rename"});
    Fill("New Name", "L");
    // The number belongs to the first chosen level and rises by one for each further level, padded
    // to four digits: 1 becomes L_0012 and 2 becomes L_0013. L_0013 therefore holds what was level
    // 2 of main.
    Fill("Number", "12");
    SaveCapture("editor-rename");
    Click({"Apply"});
    ExpectResult("Rename success!");
    EXPECT_EQ(Catalogue().LevelsOf("drafts"), (Names{"first", "L_0012", "L_0013"}));

    Click({"LevelsPanel/L_0013", "LevelsPanel/Swap"});
    Fill("SwapDialog/Search", "fir");
    SaveCapture("editor-swap");
    Click({"SwapDialog/Swap"});
    ExpectResult("drafts:L_0013<->drafts:first");
    // A swap exchanges the contents and leaves the names in place, so first now holds the copied
    // level 2.
    EXPECT_EQ(stored("drafts", "L_0013"), first);
    EXPECT_EQ(stored("drafts", "first"), second);

    Click({"LevelsPanel/L_0013", "Move To", "SelectGroupDialog/plus-icon"});
    Fill("New Group Name", "kept");
    Click({"Return"});
    ExpectResult("Move success!");
    EXPECT_EQ(Catalogue().LevelsOf("drafts"), (Names{"first", "L_0012"}));

    Click({"LevelsPanel/Groups/input", "dropdown/kept", "LevelsPanel/edit-icon"});
    Fill("New Name", "final");
    Click({"Apply"});
    ExpectResult("Rename kept to final\n success!");
    // Neither the move nor the new name of the group touches the level's own id or its contents.
    EXPECT_EQ(Catalogue().LevelsOf("final"), Names{"L_0013"});
    EXPECT_EQ(stored("final", "L_0013"), first);

    Click({"LevelsPanel/Groups/input", "dropdown/drafts", "LevelsPanel/L_0012", "LevelsPanel/Delete"});
    SaveCapture("editor-question");
    Click({"YES"});
    ExpectResult("Delete success!");
    EXPECT_EQ(Catalogue().LevelsOf("drafts"), Names{"first"});

    // The group still holds a level, so this also shows that a group which is not empty can go
    // once that is confirmed.
    Click({"LevelsPanel/remove-icon", "YES"});
    WaitUntil([&] { return !Catalogue().HasGroupId("drafts"); });
    EXPECT_EQ(Catalogue().GroupIds(), (Names{"main", "endless", "final"}));
    // Levels 1 and 2 were copied out of main and not moved, so its list is the same as before.
    EXPECT_EQ(Catalogue().LevelsOf("main"), shipped);
}

// A palette closes up when an item goes. A quick tap aimed at the item that has gone does not pick the one that has
// moved under the finger; once that has stood still there, a tap picks it.
TEST_F(LevelEditorTest, APaletteItemThatMovesUnderTheFingerIsPickedOnlyOnceItStandsStill) {
    StartNewLevel();
    for (const char* tab : {"Blocks", "Exits", "Mechanics"}) {
        SCOPED_TRACE(tab);
        Pick(tab, 0);
        // Yields the point of the tap together with the item that has come to lie under it, or
        // nothing if no item took the place.
        const auto moved = RemoveFirstOf(Find(fmt::format("Tools/{}/List", tab)));
        ASSERT_TRUE(moved) << "no item moved into the place of another";
        const auto [finger, next] = *moved;
        const auto picked = [next] { return Require(next->FindDescendant("Selection")).IsActiveSelf(); };
        // If the item were selected already, the checks after the taps would prove nothing.
        ASSERT_FALSE(picked());
        Tap(finger);
        // The first tap gets a moment to take effect, so a pick that came late would be noticed.
        // The longer run after it is what lets the item count as standing still.
        RunFor(0.2);
        EXPECT_FALSE(picked()) << "an item that moved under the finger took its tap";
        RunFor(1);
        Tap(finger);
        EXPECT_TRUE(picked());
    }
}

TEST_F(LevelEditorTest, WhatItIsHandedOpensEvenWhereTheCatalogueHasNoSuchLevel) {
    StartNewLevel();
    // Kept as the measure for the fallback at the end, where an unknown level has to open as this
    // same empty board.
    const std::string empty = Board();
    Paint({{1, 1}});
    const std::string drawn = Board();
    const auto leave = [&] {
        Click({"LevelsBar/cross-icon"});
        WaitForState(GameStates::Meta);
    };
    // The phone's back key leaves too, without asking.
    PressKey(Key::Escape);
    // The wait comes straight after the key, so a question on the way out would make it fail.
    WaitForState(GameStates::Meta);
    Open();

    // The way back from a test run, under ids that no group holds.
    leave();
    // The board travels as JSON in the call itself, so it opens although it was never saved. The
    // ids serve for the label.
    Get<IGameStateGateway>().EnterEditor("9", "drafts", drawn).Forget();
    WaitForEditor();
    EXPECT_EQ(Board(), drawn);
    EXPECT_EQ(Find<Toolkit::Label>("LevelsBar/level-name").Text(), "drafts | 9");

    leave();
    Preferences::Current().SetString(GroupsLevelsManager::LastLevelGroupKey, "main");
    Preferences::Current().SetString(GroupsLevelsManager::LastLevelIdKey, "gone");
    // Announced before Open, because the error is raised while the editor opens.
    ExpectError("There is no level gone in group main!");
    Open();
    EXPECT_EQ(Board(), empty);
    // The fallback board has to be a working one, so an obstacle is drawn on it too.
    Paint({{0, 0}});
    EXPECT_TRUE(Editor().Layer().Obstacles().contains({0, 0}));
}

TEST_F(LevelEditorTest, ATestRunWinsWithoutTheFirstLevelsLesson) {
    Click({"Tools/Play"});
    WaitForState(GameStates::Core);
    WaitForInput();
    // Not awaited, as the test has to go on to tap the window that the win opens.
    Get<CoreKernel::TintroveCore::GameplayManager>().Win("test").Forget();
    WaitFor("WinWindow");
    // Gives a hint the time to appear, so that its absence means something.
    RunFor(4);
    SaveCapture("editor-test-run-won");
    EXPECT_FALSE(TryFind("WinWindow/Hint"));
    Tap("WinWindow/Claim");
    WaitForEditor();
}

TEST_F(LevelEditorTest, AFailedSaveIsShown) {
    // Set after the editor has opened, so that only the save meets the failure.
    Get<StandIns::DocumentsStandIn>().Fails = true;
    ExpectError("The document database cannot be reached.");
    // The level is already in the catalogue, so saving asks for confirmation first and the error
    // follows the Yes.
    Click({"save-icon", "SaveDialog/Save"});
    SaveCapture("editor-confirmation");
    Tap("ConfirmationDialog/Yes");
    SaveCapture("editor-message");
    WaitFor("InfoDialog");
    SaveCapture("editor-info");
    EXPECT_EQ(Find<Toolkit::Label>("InfoDialog/title").Text(), "Save Level 1");
    ExpectResult("The document database cannot be reached.");
}

TEST_F(LevelEditorTest, APressLetGoOverTheControlsLeavesTheNextClickAClick) {
    StartNewLevel();
    // The press starts on the board and ends over a tab. One obstacle at the end means that the
    // broken gesture drew nothing and that the tap after it was taken as a plain one.
    Press(PointOf({0, 0}));
    MoveTo(ScreenPointOf(Find("FieldTab")), 12);
    Release();
    Paint({{1, 1}});
    EXPECT_EQ(Editor().Layer().Obstacles().size(), 1u);
    EXPECT_TRUE(Editor().Layer().Obstacles().contains({1, 1}));
}

TEST_F(LevelEditorTest, TheLayerButtonsAndTheBoardFollowUndoAndDeletion) {
    StartNewLevel();
    Paint({{0, 0}});
    // The left arrow undoes the adding of the layer, and its button has to go as well.
    Click({"LayerAdd", "ControlBar/arrow-left-icon"});
    EXPECT_FALSE(TryFind("Layers/Layer2"));

    Click({"LayerAdd", "LayerAdd", "Layer2"});
    Paint({{1, 1}});
    // LayerDelete is a mode, and the tap on Layer1 then says which layer goes. Of three layers two
    // remain, and the one being edited is still the one with the obstacle, though its number has
    // changed.
    Click({"LayerDelete", "Layer1"});
    EXPECT_EQ(Editor().LayerCount(), 2);
    EXPECT_TRUE(Editor().Layer().Obstacles().contains({1, 1}));

    // The field keeps at least one column, and a narrowing that is refused is no step to undo.
    for (int click = 0; click < 8; ++click) {
        Click({"Width/Less"});
    }
    // A new field is 6 wide, so five of the eight clicks narrow it to 1 and three are refused. One
    // undo gives 2, which it would not if the refused clicks had been recorded.
    EXPECT_EQ(Editor().GetCurrentFieldSize(), Vec2i(1, 8));
    EXPECT_EQ(Find<Engine::Label>("Width/Value").Text(), "1");
    Click({"ControlBar/arrow-left-icon"});
    EXPECT_EQ(Editor().GetCurrentFieldSize(), Vec2i(2, 8));
}

TEST_F(LevelEditorTest, ExitTilesJoinSplitAndFollowTheBorder) {
    StartNewLevel();
    LevelModelEditor& editor = Editor();
    // Reads the counter that Board leaves out, since these checks are about ids.
    const auto counter = [&] { return editor.Level().GetLevelData().maxInstanceId; };

    // Drawn just before a two-tile exit, a tile starts it anew under its own id.
    editor.AddExitTile({-4, 1}, -1, true);
    editor.AddExitTile({-4, 2}, -1, true);
    // Taken just before the joining tile, so the new id can be given exactly as one more.
    const int before = counter();
    editor.AddExitTile({-4, 0}, -1, true);
    const auto joined = editor.ExitAt({-4, 2});
    EXPECT_EQ(joined->Data().Position(), (Tile{-4, 0}));
    EXPECT_EQ(joined->Data().Size(), 3);
    EXPECT_EQ(joined->ID(), before + 1);
    EXPECT_EQ(editor.Layer().Exits().size(), 1u);

    // Taking out its middle leaves two free exits under new ids.
    EXPECT_TRUE(editor.RemoveExitTile({-4, 1}));
    const auto lower = editor.ExitAt({-4, 0});
    const auto upper = editor.ExitAt({-4, 2});
    // An assertion that stops the test, because the lines below use both pointers. The two must
    // also differ, or the exit would not really be split.
    ASSERT_TRUE(lower && upper && lower != upper);
    EXPECT_FALSE(editor.ExitAt({-4, 1}));
    // If the smaller of the two ids is above the old one, neither half has kept it.
    EXPECT_GT(std::min(lower->ID(), upper->ID()), joined->ID());
    EXPECT_TRUE(lower->HasFeature<FreeExitFeatureModel>() && upper->HasFeature<FreeExitFeatureModel>());

    // A corner is no border, though it takes an id.
    const int ids = counter();
    editor.AddExitTile({-4, -5}, 2, false);
    EXPECT_FALSE(editor.ExitAt({-4, -5}));
    EXPECT_EQ(counter(), ids + 1);

    // Losing the left column, the left exits move in with the border, and a bottom exit over the lost column goes.
    editor.AddExitTile({-3, -5}, 2, false);
    editor.AddExitTile({-2, -5}, 2, false);
    editor.AddExitTile({1, -5}, 3, false);
    // At a width of 6 the columns are -3 to 2 with the left border at -4. At 5 they start at -2
    // and the border is at -3. The bottom exit on -3 and -2 goes whole, although column -2 is
    // still there, while the one at 1 stays. Two left exits and one bottom exit make 3.
    editor.ChangeFieldSize({5, 8});
    EXPECT_TRUE(editor.ExitAt({-3, 0}) && editor.ExitAt({-3, 2}));
    EXPECT_FALSE(editor.ExitAt({-2, -5}));
    EXPECT_TRUE(editor.ExitAt({1, -5}));
    EXPECT_EQ(editor.Layer().Exits().size(), 3u);
}

TEST_F(LevelEditorTest, MechanicsGoWhereTheirSettingsAllow) {
    StartNewLevel();
    LevelModelEditor& editor = Editor();
    const auto& items = Get<EditorStateSettings>().Items;
    const auto& bomb = items.at(0);
    const auto& gum = items.at(2);
    const auto& key = items.at(3);
    const auto& lock = items.at(4);
    BlockBrush(editor, 1, 0).Draw({0, 0}, nullptr);
    SafeBrush(editor, false).Draw({-2, 2}, nullptr);
    // Fetched after drawing, since the brushes below are handed the block that lies under the
    // tile.
    const auto block = editor.BlockAt({0, 0});
    const auto safe = editor.BlockAt({-2, 2});

    // The same safe refuses a bomb and takes gum, so what is allowed depends on the mechanic as
    // well as on the block.
    MechanicBrush(editor, bomb).Draw({-2, 2}, safe.get());
    GumMechanicBrush(editor, gum).Draw({-2, 2}, safe.get());
    EXPECT_FALSE(safe->HasFeature<BombFeatureModel>());
    EXPECT_TRUE(safe->HasFeature<GumFeatureModel>());

    // A lock does not share a block with a key; a bomb does, and goes first when a mechanic is taken off.
    MechanicBrush(editor, key).Draw({0, 0}, block.get());
    MechanicBrush(editor, lock).Draw({0, 0}, block.get());
    MechanicBrush(editor, bomb).Draw({0, 0}, block.get());
    EXPECT_FALSE(block->HasFeature<LockFeatureModel>());
    MechanicRemoveBrush(editor).Draw({0, 0}, block.get());
    EXPECT_FALSE(block->HasFeature<BombFeatureModel>());
    EXPECT_TRUE(block->HasFeature<KeyFeatureModel>());

    // Glue belongs to cells: the last one unglued takes the gum away.
    GumMechanicBrush(editor, gum).Draw({1, 0}, block.get());
    // The block covers both cells and each gets its own glue, so the gum counts 2 tiles. Each
    // removal then takes the glue of its one cell, and the key is still there after both.
    GumMechanicBrush(editor, gum).Draw({0, 0}, block.get());
    EXPECT_EQ(block->GetFeature<GumFeatureModel>()->Tiles().size(), 2u);
    MechanicRemoveBrush(editor).Draw({0, 0}, block.get());
    MechanicRemoveBrush(editor).Draw({1, 0}, block.get());
    EXPECT_FALSE(block->HasFeature<GumFeatureModel>());
    EXPECT_TRUE(block->HasFeature<KeyFeatureModel>());
}

TEST_F(LevelEditorTest, TheToolsFollowTheirButtons) {
    StartNewLevel();
    // Looks the tile up afresh each time, because the taps in between create and delete blocks.
    const auto blockAt = [&](Tile tile) { return Editor().BlockAt(tile); };

    Pick("Blocks", 1);
    Click({"Tools/Blocks/Rotate"});
    Paint({{0, 0}});
    ASSERT_TRUE(blockAt({0, 0}));
    EXPECT_EQ(blockAt({0, 0})->Data().Rotation(), 1);
    // Turned off, the delete toggle chooses the first item again, not the one chosen before.
    Click({"Tools/Blocks/Delete"});
    // While the delete toggle is on, a tap on a block removes it and draws nothing.
    Paint({{0, 0}});
    EXPECT_FALSE(blockAt({0, 0}));
    Click({"Tools/Blocks/Delete"});
    Paint({{-2, 2}});
    EXPECT_EQ(blockAt({-2, 2})->Data().Figure(), 0);
    // A safe turns not, and a tab opened again starts at its first item, unturned.
    Pick("Blocks", 9);
    Click({"Tools/Blocks/Rotate"});
    Paint({{1, -2}});
    EXPECT_TRUE(Is<SafeModel>(*blockAt({1, -2})));
    Pick("Blocks", 1);
    Click({"Tools/Blocks/Rotate", "FieldTab", "BlocksTab"});
    // Item 1 was picked and turned, but leaving the tab dropped both, so figure 0 is drawn.
    Paint({{-2, -3}});
    EXPECT_EQ(blockAt({-2, -3})->Data().Figure(), 0);

    // One layer and five additions end at 4, so two of them are refused. The time likewise stops
    // at 0 and does not go below it.
    for (int click = 0; click < 5; ++click) {
        Click({"LayerAdd", "Time-30"});
    }
    EXPECT_EQ(Editor().LayerCount(), 4);
    EXPECT_EQ(Editor().Level().GetLevelData().Time, 0);
    EXPECT_EQ(Find<Engine::Label>("Time").Text(), "0s");
    // Deleting the layer that is being edited moves the editor to the first one. The delete mode
    // stays on, so the taps on Layer1 below go on deleting, from 3 to 2 to 1, until the last
    // layer, which cannot be removed.
    Click({"Layer4", "LayerDelete", "Layer4"});
    EXPECT_EQ(Editor().LayerCount(), 3);
    EXPECT_EQ(Editor().Level().LayerIndex(), 0);
    EXPECT_FALSE(TryFind("Layers/Layer4"));
    Click({"Layer1", "Layer1", "Layer1"});
    EXPECT_EQ(Editor().LayerCount(), 1);
    Click({"Layer1"});
    EXPECT_EQ(Editor().LayerCount(), 1);
}

TEST_F(LevelEditorTest, TheDialogsLetIncompleteChoicesGoByUnused) {
    const auto shown = [&](std::string_view dialog) { return TryFind(dialog) != nullptr; };
    const auto stored = [&] { return Await(Get<ILevelSource>().Load("main", "1"))->Data.ToText(); };
    const Names levels = Catalogue().LevelsOf("main");
    const std::string first = stored();

    Click({"LevelsBar/arrow-down-icon"});
    Fill("LoadDialog/Search", "1");
    const auto& found = Find<Toolkit::Dropdown>("LoadDialog/Levels");
    EXPECT_EQ(found.Choice(), "1");
    // Of the fifty levels of main, those with a 1 in the name are 1, 10 to 19, 21, 31 and 41,
    // which makes 14.
    EXPECT_EQ(found.Options().size(), 14u);
    Fill("LoadDialog/Search", "x");
    EXPECT_TRUE(found.Options().empty());
    // With no match there is no choice either, so the earlier 1 does not stay behind unseen.
    EXPECT_FALSE(found.Choice());
    Click({"LoadDialog/close-button"});

    // Swap wants exactly one level, and the others at least one.
    Click({"menu-icon", "LevelsPanel/Swap", "LevelsPanel/Rename", "Move To"});
    EXPECT_FALSE(shown("RenameDialog") || shown("SelectGroupDialog"));
    // Two levels are too many for a swap but enough for a rename.
    Click({"LevelsPanel/Levels/1", "LevelsPanel/Levels/2", "LevelsPanel/Swap"});
    EXPECT_FALSE(shown("SwapDialog"));
    // Apply without a new name leaves the dialog open and renames nothing.
    Click({"LevelsPanel/Rename", "Apply"});
    EXPECT_TRUE(shown("RenameDialog"));
    Click({"RenameDialog/close-button", "Move To", "SelectGroupDialog/close-button"});
    Click({"LevelsPanel/remove-icon"});
    EXPECT_EQ(Find<Toolkit::Label>("YesNoDialog/message").Text(),
              "main is not Empty!\nGroup Delete main and 50 levels?");
    Click({"NO", "LevelsPanel/close-button"});

    Paint({{-2, -2}});
    // Closing the question counts as a No, so the drawn obstacle must not reach the store.
    Click({"save-icon", "SaveDialog/Save", "ConfirmationDialog/close-button"});
    // A save that went ahead by mistake would have these frames to report itself.
    Step(30);
    EXPECT_FALSE(shown("InfoDialog"));
    EXPECT_EQ(stored(), first);
    EXPECT_EQ(Catalogue().LevelsOf("main"), levels);
}

TEST_F(LevelEditorTest, MenusAndWindowsStayInsideTheRootAndRunTheirHooksOnce) {
    using namespace UISolution;
    Element& root = Find<Toolkit::Document>("Document").Root();
    const Rect bounds = root.PanelRect();
    const auto menu = std::make_shared<ContextMenuWindow>(root);
    // The inner container lies two levels below the menu's outermost element, and it is that
    // element which is taken out of the tree on closing.
    const auto isShown = [&] { return menu->InnerContainer().Parent()->Parent()->IsAttached(); };
    int pressed = 0;
    ContextMenuSettings settings;
    settings.AddMenuItem("Title", {});
    settings.AddMenuItem("Hidden", [&] { ++pressed; }, {});
    settings.MenuItems.back().Enabled = false;
    settings.AddSeparator();
    settings.AddMenuItem("Press", [&] { ++pressed; }, {});
    settings.Position = {-20, 30};
    menu->Show(settings);
    Step();
    // An x of -20 would start left of the root, so it is moved to 0. The y of 30 fits and stays.
    EXPECT_EQ(menu->LastPosition(), Vec2(0, 30));
    // Title, separator and Press. The disabled item gets no row at all.
    EXPECT_EQ(menu->InnerContainer().Children().size(), 3u);
    menu->Show(Vec2(bounds.width + 100, 30));
    const Rect box = menu->InnerContainer().Parent()->PanelRect();
    // Asked to open 100 beyond the right edge, the menu is pushed back until its own right edge
    // meets that of the root.
    EXPECT_FLOAT_EQ(menu->LastPosition().x, bounds.width - box.width);

    // The title is no button, and a press beside the menu closes it without reaching what lies below.
    Tap(ScreenPointOf(menu->InnerContainer().Children().front()->Owner()));
    EXPECT_TRUE(isShown());
    Tap(PointOf({-2, -2}));
    EXPECT_FALSE(isShown());
    EXPECT_TRUE(Editor().Layer().Obstacles().empty());
    // The same point as before. With the menu gone the tap reaches the board, so it was the menu
    // that took the first one.
    Tap(PointOf({-2, -2}));
    EXPECT_TRUE(Editor().Layer().Obstacles().contains({-2, -2}));
    menu->Show(settings);
    Step();
    Tap(ScreenPointOf(menu->InnerContainer().Children().back()->Owner()));
    // Exactly one, so neither the title, the disabled item nor the presses beside the menu ran an
    // action.
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(isShown());

    const auto window = std::make_shared<WidgetWindow>(root, "Widget");
    window->SetTitle("Widget");
    window->Show();
    Step();
    const Vec2 grip = ScreenPointOf(window->Header().Owner());
    // Far more than the root's width, so the window has to stop at the edge.
    Drag(grip, grip + Vec2(2000, 0));
    EXPECT_FLOAT_EQ(window->Header().Parent()->PanelRect().Max().x, bounds.Max().x);

    struct Counted final : ModalWindow {
        using ModalWindow::ModalWindow;
        void BeforeShow() override { ++hooks; }
        void AfterShow() override { ++hooks; }
        void BeforeHide() override { ++hooks; }
        void AfterHide() override { ++hooks; }
        int hooks = 0;
    };
    const auto modal = std::make_shared<Counted>(root);
    modal->Show();
    modal->Show();
    modal->Hide();
    EXPECT_FALSE(modal->IsVisible());
    // Two calls of Show and one of Hide give 4 and not 6, because showing a window that is already
    // visible runs no hook.
    EXPECT_EQ(modal->hooks, 4);
}

TEST_F(LevelEditorTest, ADragScrollViewFollowsAPressOnItsContentAndSpringsBack) {
    using namespace UISolution;
    Element& root = Find<Toolkit::Document>("Document").Root();
    auto& view = root.Add<DragScrollView>();
    view.AddClasses({"absolute-position"});
    view.Inline().Width = 600;
    view.Inline().Height = 400;
    view.IsElastic = true;
    auto& button = view.Content().Add<Toolkit::Button>("Row");
    // Content of 2000 in a view 400 high leaves room to scroll. The button fills it, so the press
    // lands on a control and the view has to follow all the same.
    button.Inline().Height = 2000;
    Step();

    // There is no threshold, and only the view's own axis moves.
    const Vec2 start = ScreenPointOf(view.Owner());
    Press(start);
    MoveTo(start + Vec2(40, 60), 6);
    const float scrolled = view.Offset().y;
    EXPECT_GT(scrolled, 0);
    // The pointer also went 40 sideways, which the view ignores.
    EXPECT_EQ(view.Offset().x, 0);
    Release();
    RunFor(1);
    // This offset is within the content, so even an elastic view stays where it was let go.
    EXPECT_FLOAT_EQ(view.Offset().y, scrolled);

    Drag(start, start - Vec2(0, 300));
    // The drag of 300 back is longer than what had been scrolled, so the offset passes the start
    // and goes below 0. Once released it returns to about 0.
    EXPECT_LT(view.Offset().y, 0);
    RunFor(1);
    EXPECT_NEAR(view.Offset().y, 0, 1);
}

TEST_F(LevelEditorTest, UndoKeepsTheLastTwentyEdits) {
    StartNewLevel();
    // Entry 0 is the empty board and entry n is the board after n edits.
    std::vector<std::string> boards{Board()};
    for (int edit = 0; edit < 21; ++edit) {
        // Runs along the rows of the field, so every edit hits a fresh tile: edit 0 draws at {-3,
        // -4} and edit 20 at {-1, -1}.
        ObstaclesBrush(Editor()).Draw({edit % 6 - 3, edit / 6 - 4}, nullptr);
        boards.push_back(Board());
    }
    UndoManager& undo = Get<UndoManager>();
    for (int step = 0; step < 21; ++step) {
        undo.Undo();
    }
    // Of 21 edits the last twenty are kept, so 21 undos stop at the board after the first, and the
    // last call changes nothing.
    EXPECT_EQ(Board(), boards[1]);
    EXPECT_FALSE(undo.UndoAvailable());
    undo.Redo();
    EXPECT_EQ(Board(), boards[2]);
    // A new edit after an undo drops what could have been redone.
    ObstaclesBrush(Editor()).Draw({2, 3}, nullptr);
    EXPECT_FALSE(undo.RedoAvailable());
}

TEST_F(LevelEditorTest, RandomEditsAreStoredAndUndoneExactly) {
    StartNewLevel();
    // A fixed seed, so that a failure can be run again. The edit number printed with it tells
    // where it happened.
    std::mt19937 random(15);
    const auto below = [&](int bound) { return int(random() % bound); };
    LevelModelEditor& editor = Editor();
    UndoManager& undo = Get<UndoManager>();
    // Made by hand, so its dependencies are injected by hand. The same levels go through this
    // source and the bound one.
    const auto folders = std::make_shared<LevelToolkitFilesSource>();
    ProjectContainer().InjectInto(*folders);
    ILevelSource* const sources[] = {&Get<ILevelSource>(), folders.get()};
    for (ILevelSource* source : sources) {
        ASSERT_TRUE(Await(source->CreateGroup("random")).Success);
    }

    for (int edit = 0; edit < 300; ++edit) {
        // x runs from -4 to 3 and y from -5 to 4, which on a field of 6 by 8 takes in the border
        // all round, where exits go, and its corners.
        const Tile tile{below(8) - 4, below(10) - 5};
        const auto block = editor.BlockAt(tile);
        const auto mechanic = Get<EditorStateSettings>().Items.at(below(5));
        // Built anew in each round around the tile and block just chosen. The random values inside
        // the lambdas are drawn only for the edit that is run. Entries marked false skip the undo
        // check. A change of size mostly asks for a width of 0, which the field refuses, so
        // refused edits are mixed in as well.
        const struct {
            bool undoable;
            std::function<void()> apply;
        } edits[] = {
            {true, [&] { BlockBrush(editor, below(8), below(6)).Draw(tile, block.get()); }},
            {true, [&] { SafeBrush(editor, below(2)).Draw(tile, block.get()); }},
            {true, [&] { ExitBrush(editor, below(2), below(2)).Draw(tile, nullptr); }},
            {true, [&] { ExitRemoveBrush(editor).Draw(tile, nullptr); }},
            {true, [&] { ObstaclesBrush(editor).Draw(tile, block.get()); }},
            {true, [&] { MechanicBrush(editor, mechanic).Draw(tile, block.get()); }},
            {true, [&] { GumMechanicBrush(editor, Get<EditorStateSettings>().Items.at(2)).Draw(tile, block.get()); }},
            {true, [&] { MechanicRemoveBrush(editor).Draw(tile, block.get()); }},
            {true, [&] { BlockRemoveBrush(editor).Draw(tile, block.get()); }},
            {true, [&] { editor.ChangeFieldSize(below(4) == 0 ? Vec2i(5 + below(3), 7 + below(3)) : Vec2i(0, 8)); }},
            {false, [&] { block ? editor.MoveBlock(*block, tile.Add({below(3) - 1, below(3) - 1})) : void(); }},
            {false, [&] { block ? editor.RotateBlock(*block) : void(); }},
            {false, [&] { block ? editor.RecolorBlock(*block) : void(); }},
            {false, [&] { below(2) ? editor.AddLayer() : editor.SwitchLayer(below(editor.LayerCount())); }},
            {false, [&] { editor.Level().GetLevelData().ChangeTime(below(61) - 30); }},
        };
        const std::string before = Board();
        const auto& [undoable, apply] = edits[below(int(std::size(edits)))];
        apply();
        // Brings the gum up to date before the board is read, so that the text compared below
        // includes it.
        editor.UpdateGum();
        // A refused edit leaves no step of its own, so undoing it would take back an earlier one.
        // Undo is tried only where the board has changed.
        if (const std::string after = Board(); undoable && after != before) {
            undo.Undo();
            ASSERT_EQ(Board(), before) << edit;
            undo.Redo();
            ASSERT_EQ(Board(), after) << edit;
            Step();
        }

        // Comes round six times, after edits 49, 99 and so on to 299.
        if (edit % 50 == 49) {
            // Unlike Board, this keeps the id counter, which therefore has to survive storing too.
            const std::string record = Get<LevelEditorManager>().GetLevelData()->ToJson();
            for (ILevelSource* source : sources) {
                const std::string id = "L" + std::to_string(edit);
                ASSERT_TRUE(
                    Await(source->Save(std::make_shared<ILevel>("random", id, JsonValue::Parse(record)))).Success);
                const auto stored = Await(source->Load("random", id));
                EXPECT_EQ(stored->Data.ToText(), JsonValue::Parse(record).ToText()) << edit;
                Await(Get<LevelEditorManager>().Populate(stored));
                // Loaded back into the editor, the level must give the same text, so the second
                // source and the next edits go on from an equal board.
                EXPECT_EQ(Get<LevelEditorManager>().GetLevelData()->ToJson(), record) << edit;
            }
        }
    }
    // Guards against a run that compared nothing but empty boards.
    EXPECT_FALSE(editor.Layer().Blocks().empty());
}

} // namespace
} // namespace Game::LevelEditor
