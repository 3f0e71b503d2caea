/*
 * Levels are drawn as text rows with notes per letter, played through simulated slides, pulls and
 * boosters, and then checked for views, colliders, features and animation locks that should have
 * gone or stayed. Entering a level comes first, since block models and views are looked up by
 * their letters afterwards. Moves only start animations, so the checks follow a wait, a fixed run
 * of time or a number of frames; a check placed straight after a move is about the state in
 * between. The outline test stands apart and works on bare tile sets without a level.
 */
#include "board/Game.CoreKernel.Tintrove/Animations/MechanicAnimations.h"
#include "board/Game.CoreKernel.Tintrove/Features/LockFeatureView.h"
#include "board/Game.CoreKernel.Tintrove/Field/ObstacleOutline.h"
#include "board/Game.CoreKernel.Tintrove/Views/ObstacleViews.h"
#include "engine/physics/BoxCollider.h"
#include "fx/Core.Effects/EffectSettings.h"
#include "tests/board/Game.CoreKernel.Tintrove/BoardTest.h"

namespace Game::CoreKernel::TintroveCore {

namespace {

// With cells 2 wide and an inset of 0.5, an outward turn takes 1 off the outline and an inward
// turn gives 1 back. One cell has a perimeter of 8 and four outward turns, so 4 remains. The L of
// three cells has a perimeter of 16, five outward turns and one inward, so 16 - 5 + 1 = 12.
TEST(ObstacleOutlineTest, PostsStandAtEveryTurnAndWallsRunBetweenThem) {
    const Layout layout{Vec2(2), Vec2(0)};
    const struct {
        OrderedSet<Tile> Island;
        std::size_t Posts;
        float WallLength;
    } cases[] = {
        {{{0, 0}}, 4, 4},
        {{{0, 0}, {1, 0}}, 4, 8},
        {{{0, 0}, {1, 0}, {0, 1}}, 6, 12},
        {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}, 4, 12},
    };
    for (const auto& [island, posts, wallLength] : cases) {
        const ObstacleOutline outline(island, layout, 0.5f);
        float length = 0;
        for (const auto& line : outline.Lines) {
            // A vertical wall keeps its x and a horizontal one its y, so a slanted wall fails here
            // even if its length happened to fit.
            EXPECT_EQ(line.From[line.IsVertical ? 0 : 1], line.To[line.IsVertical ? 0 : 1]);
            length += glm::distance(line.From, line.To);
        }
        EXPECT_EQ(outline.Corners.size(), posts);
        EXPECT_EQ(outline.Lines.size(), posts);
        EXPECT_EQ(length, wallLength);
    }
    // Cells join an island by their sides only: {1, 1} touches {0, 0} just at a corner and stays
    // out, while {-1, -1} is reached through {-1, 0}.
    EXPECT_EQ(ObstacleOutline::FindIsland({{0, 0}, {1, 1}, {-1, 0}, {-1, -1}}, {0, 0}).size(), 3u);
}

using ViewTest = BoardTest;

// A's longest row lies at y 0 and gives order 0. B's two rows are equally long, and the upper one,
// at y 1, gives -100. A's centre is the cell where its two arms meet; B is a square without a
// central cell, so its centre is that of its bounds.
TEST_F(ViewTest, ABlockSortsByItsLongestRowAndCarriesIconsOnItsMostCentralCell) {
    _player.Enter({{{"       ", " A..BB ", " AA.BB ", " ....$ ", "       "}}});
    EXPECT_EQ(ViewOf('A').Merged().SortingOrder(), 0);
    EXPECT_EQ(ViewOf('B').Merged().SortingOrder(), -100);
    EXPECT_LT(glm::distance(ViewOf('A').GetCenter(), Level().GetLayout().TileToPixel({-2, 0})), 0.01f);
    EXPECT_EQ(ViewOf('B').GetCenter(), ViewOf('B').GetWorldBounds().Center());
    EXPECT_EQ(Find<WorldLabel>("Safe/Counter").Text(), "2");

    // The flag is set on the view, yet it has to hold the model back: the cells to the right are
    // free, but x stays at -2.
    ViewOf('A').BlockHorizontalMove = true;
    Slide('A', {1, -1});
    EXPECT_EQ(Block('A')->Position(), (Tile{-2, 0}));
}

TEST_F(ViewTest, TheEditorsBoardHasNoPhysicsAndRebuildingLeavesNothingBehind) {
    _player.Enter({{{"      ", " AB#. ", " ..#.0", "      "}, "A:gum B:gum"}});
    // The played level does have colliders, which gives the count of zero further down its
    // meaning.
    EXPECT_EQ(Count<BoxCollider>(), 4u + 2 + 2);
    Await(Board().Initialize(Level()));
    // Two rebuilds in a row would double the corners if old views stayed. The two # cells stand
    // one above the other and form one island, so four corners is the full number.
    for (int rebuild = 0; rebuild < 2; ++rebuild) {
        Board().UpdateFieldView(true);
        Board().UpdateObstaclesView(true);
    }
    Board().CreateBlockView(*Block('A'), true);
    EXPECT_EQ(Count<BoxCollider>() + Count<Body>(), 0u);
    EXPECT_EQ(Count<ObstacleCornerView>(), 4u);
    // A block has at most one view: asking for a second is an error, whereas a model that has no
    // kind of view just yields null.
    EXPECT_THROW(Board().CreateBlockView(*Block('A'), true), ArgumentError);
    EXPECT_EQ(Board().CreateView(Level().Layer().GetCollectAssetProgress()), nullptr);
    // No view was made for B after the board was initialized again, so removal has to accept a
    // model without one.
    Board().RemoveView(*Block('B'));
}

// Dragging C by {1, -1} carries A from {-3, 0} to {-2, -1}. Once B is gone the chain is cut in
// two: D takes C up to {0, 0} and A stays where it was. The two gum views and the single linked
// group that remain belong to C and D.
TEST_F(ViewTest, AGluedChainMovesAsOneAndFallsApartWithoutItsMiddle) {
    _player.Enter({{{"        ", " ABCD.. ", " ...... ", "        "}, "A:gum B:gum C:gum D:gum"}});
    Slide('C', {1, -1});
    EXPECT_EQ(Block('A')->Position(), (Tile{-2, -1}));

    UseBooster("Hammer", 'B');
    _player.WaitUntilStill();
    Slide('D', {0, 1});
    EXPECT_EQ(Block('C')->Position(), (Tile{0, 0}));
    EXPECT_EQ(Block('A')->Position(), (Tile{-2, -1}));
    EXPECT_EQ(Count<GumFeatureView>(), 2u);
    EXPECT_EQ(Board().LinkedBlocksList().size(), 1u);
    EXPECT_TRUE(IsInOrder());
}

TEST_F(ViewTest, ADragThatABombOrABoosterInterruptsLeavesEveryBlockOnItsCells) {
    _player.Enter({{{"        ", " ABCDE. ", " ...... ", " ...... ", "        "}, "A:gum:bomb1 B:gum C:gum D:gum"}});
    // The fraction leaves the glued blocks between two cells when the bomb takes A away, so the
    // order checked later shows that the rest settled on whole cells.
    Pull('A', {0, -1.3f});
    WaitUntil([&] { return !Block('A'); });
    Release();
    _player.WaitUntilStill();
    EXPECT_TRUE(IsInOrder());

    Pull('E', {0.7f, 0});
    RunFor(0.2);
    // The booster is asked for while E is still held, and the release comes a second later, when
    // the drag should already have ended.
    AskForBooster("Hammer");
    RunFor(1);
    Release();
    ASSERT_TRUE(Block('E'));
    EXPECT_TRUE(IsInOrder());
}

TEST_F(ViewTest, ALockCountsAKeyWhenItArrivesAndHoldsItsBlockUntilItHasBurst) {
    _player.Enter({{{"      ", " A...0", " B...0", " C... ", "      "}, "A:key B:key C:lock"}});
    // Fetched before anything moves, because the second key makes the lock and its view disappear.
    const Ref<LockFeatureView> lock = Board().TryGetView<LockFeatureView>(*Block('C')->GetFeature<LockFeatureModel>());
    Slide('A', {3, 0});
    // The displayed count lags behind on purpose of the flight: it is still 2 while A's key is on
    // its way and drops to 1 on arrival.
    EXPECT_EQ(lock->VisualCount, 2);
    _player.WaitUntilStill();
    EXPECT_EQ(lock->VisualCount, 1);

    Slide('B', {3, 0});
    // With the last key under way, C is held by the animation and must not be moved until the lock
    // has burst.
    EXPECT_TRUE(Board().IsLockedByAnimation(Block('C').get()));
    _player.WaitUntilStill();
    EXPECT_EQ(Count<FeatureView>(), 0u);
}

TEST_F(ViewTest, ALockBurstsAlsoWhenItsEffectHasNothingToShow) {
    WriteAsset("templates/Bare.json", "{}");
    WriteAsset("settings/Bare.json", R"({"__type": "EffectSettings", "_effects": [
        {"__type": "SimpleEffectData", "_key": 1, "_asset": "templates/Bare"}]})");
    const auto bare = Assets::Load<Effects::EffectSettings>("settings/Bare")->Effects().at(0);
    _player.Enter({{{"      ", " A...0", " C... ", "      "}, "A:key C:lock"}});
    // The exchange runs as the guard is created, so the bare effect is in place from here on and
    // the kept one returns at the end of the scope, even after a failed check. Without that, later
    // tests would burst their locks with the bare effect.
    const Finally restore([&, kept = std::exchange(Get<ViewConfig>().LockDestroyEffect, bare)] {
        Get<ViewConfig>().LockDestroyEffect = kept;
    });
    Slide('A', {3, 0});
    RunFor(1.5);
    EXPECT_FALSE(Board().IsLockedByAnimation());
    EXPECT_EQ(Count<FeatureView>(), 0u);
}

TEST_F(ViewTest, NoMechanicOutstaysItsBlock) {
    const std::vector<std::string> rows = {"      ", " AB..0", " ....0", " ...Z ", "      "};
    const std::pair<std::string, std::function<void()>> cases[] = {
        {"B:key", [&] { Slide('B', {2, 0}); }},
        {"B:bomb9", [&] { Slide('B', {2, 0}); }},
        {"B:freeze5", [&] { UseBooster("Hammer", 'B'); }},
        {"A:gum B:gum", [&] { Slide('B', {2, 0}), Slide('A', {3, 0}); }},
        {"A:bomb1:gum B:key:gum:freeze3", [&] { Slide('Z', {}), RunFor(1); }},
    };
    // Each case enters the level anew, removes its blocks by an exit, a booster or a bomb, and
    // gets a fixed 1.2 seconds, so a feature view or a lock that lingers is caught. Comparing
    // block views with the model's blocks finds both a view left over and one lost.
    for (const auto& [notes, remove] : cases) {
        SCOPED_TRACE(notes);
        _player.Enter({{rows, notes}});
        remove();
        RunFor(1.2);
        EXPECT_FALSE(Board().IsLockedByAnimation());
        EXPECT_EQ(Count<FeatureView>(), 0u);
        EXPECT_EQ(Count<BlockView>(), Level().Layer().Blocks().size());
    }
}

TEST_F(ViewTest, AMechanicWhoseViewHasGoneIsTakenOffWithoutANewOne) {
    _player.Enter({{{"      ", " AB..0", " C...0", "      "}, "A:gum:bomb9 B:gum C:freeze2"}});
    const auto gum = Block('A')->GetFeature<GumFeatureModel>();
    const auto bomb = Block('A')->GetFeature<BombFeatureModel>();
    const auto freeze = Block('C')->GetFeature<FreezeFeatureModel>();
    // The animations are made by functions, so each one is built after its model's view has been
    // removed. The models are held by pointers taken beforehand.
    const std::pair<IGraphModel*, std::function<std::shared_ptr<BoardAnimation>()>> cases[] = {
        {gum.get(), [&] { return std::make_shared<DestroyGumAnimation>(gum); }},
        {bomb.get(), [&] { return std::make_shared<DestroyBombAnimation>(bomb); }},
        {freeze.get(), [&] { return std::make_shared<DestroyFreezeAnimation>(freeze); }},
    };
    for (const auto& [model, animation] : cases) {
        SCOPED_TRACE(model->ID());
        Board().RemoveView(*model);
        // Removing a view a second time has to do nothing.
        Board().RemoveView(*model);
        Board().Animations().Build(
            [&](GraphAnimationBuilder& builder) { builder.AddQueue("Remove")->Enqueue("Remove", animation()); });
        // Looked up in each frame, because an animation that created a view for itself could have
        // removed it again by the end.
        for (int frame = 0; frame < 3; ++frame) {
            EXPECT_FALSE(Board().FindView(*model));
            Step(1);
        }
        EXPECT_FALSE(Board().IsLockedByAnimation());
    }
}

TEST_F(ViewTest, ABombWithoutABlockTakesNothingAndLocksNothing) {
    _player.Enter({{{"     ", " AZ.0", "     "}}});
    // The feature goes straight into the layer, past the drawn level. When its time is up it has
    // to vanish alone: both A and Z keep their views.
    Level().Layer().AddFeature(std::make_shared<BombFeatureData>(900, 901, 1)->ToModel());
    Slide('Z', {});
    RunFor(2.5);
    EXPECT_THAT(Level().Layer().Features(), testing::IsEmpty());
    EXPECT_FALSE(Board().IsLockedByAnimation());
    EXPECT_EQ(Count<BlockView>(), 2u);
}

TEST_F(ViewTest, ABlockViewUsedAgainOnTheNextLayerIsClippedAndFreeToMove) {
    const std::vector<std::string> rows = {"    ", " A. ", "    "};
    _player.Enter({{rows}, {rows}});
    const Ref<BlockView> view = ViewOf('A');
    view->BlockHorizontalMove = true;
    UseBooster("Magnet", 'A');
    WaitUntil([&] { return Level().LayerIndex() == 1; });
    // The rest of the test rests on this: the second layer's A gets the very same view object,
    // still carrying the flag set on the first layer unless it is reset on reuse.
    ASSERT_EQ(view, &ViewOf('A'));
    EXPECT_EQ(view->Merged().GetMaskInteraction(), MaskInteraction::VisibleInsideMask);
    EXPECT_FALSE(view->BlockHorizontalMove);
    EXPECT_TRUE(IsInOrder());
}

TEST_F(ViewTest, ABoosterThatIsCutShortGivesInputAndTheClockBack) {
    for (const char* booster : {"Hammer", "Magnet"}) {
        SCOPED_TRACE(booster);
        _player.Enter({{{"     ", " A.B ", "     "}, "B1"}});
        const Ref<BlockView> view = ViewOf('A');
        UseBooster(booster, 'A');
        // Five frames bring the booster to the middle of its work before its target's view is
        // destroyed under it.
        Step(5);
        ExpectError("");
        view->Owner().DestroyImmediately();
        _player.WaitUntilStill();
        // The pauses are counted, so the pause that the booster made has to be given back although
        // it could not finish.
        EXPECT_EQ(Get<GameplayManager>().TimerPaused(), 0);
    }
}

TEST_F(ViewTest, AShakeMovesTheCameraAndPutsItBack) {
    _player.Enter({{{"    ", " A. ", "    "}}});
    const Entity& camera = Board().GetLevelView().CameraGameplay().Owner();
    const Vec3 rest = camera.Position();
    Board().GetLevelView().Shake();
    // The second shake begins while the first still runs and must not take the displaced camera
    // for the resting place. The comparison at the end is exact, so even a small drift fails.
    Board().GetLevelView().Shake();
    EXPECT_NE(camera.Position(), rest);
    RunFor(0.5);
    EXPECT_EQ(camera.Position(), rest);
}

} // namespace

} // namespace Game::CoreKernel::TintroveCore
