#pragma once

#include "app/Game.Common/CameraManager.h"
#include "board/Game.CoreKernel.Tintrove/Views/ExitView.h"
#include "economy/Core.Items.UI/ItemsTransactionFly.h"
#include "engine/canvas/Button.h"
#include "engine/input/Raycaster.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "foundation/Core.Common/EventSystemContainer.h"
#include "interfaces/Core.Interface.Profile/StorageProfile.h"
#include "interfaces/Game.Interface.Progression/IProgressionManager.h"
#include "kernel/Game.CoreKernel.Gameplay/GameplayManager.h"
#include "tests/kit/game/Covers.h"
#include "tests/kit/game/LevelPlayer.h"
#include "tests/meta/MetaTest.h"
#include "tutorial/Game.Tutorial/TutorialManager.h"
#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI/Screen/SafeArea.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"
#include "ui/Core.UI/Veils/UIVeil.h"

namespace Game::Tutorial {

/// The real game, for a player who does as he is told.
class TutorialTest : public MetaTest {
protected:
    bool WithTutorials() const override { return true; }

    static DescriptorPtr Named(std::string_view name) {
        return Assets::Load<TutorialScriptDescriptor>(fmt::format("settings/tutorials/{}", name));
    }
    bool IsDone(std::string_view name) { return Get<TutorialManager>().IsCompleted(Named(name)); }
    bool IsLocked() { return Get<UI::UITutorialLocker>().Locked(); }

    /// The key of what the appraiser says; empty while he is away.
    static std::string Hint() {
        const Entity* words = TryFind("HoleTextWindow/Words");
        return words ? words->GetComponent<Localization::LocalizationModule>()->Key() : "";
    }

    /// Where the board draws an exit on the screen.
    Rect ScreenRectOfExit(const Entity& exit) {
        const Mat4 toScreen = Get<CameraManager>().GameplayCamera().WorldToScreenMatrix();
        std::optional<Rect> bounds;
        for (const auto& renderer : exit.GetComponentsInChildren<SpriteRenderer>()) {
            const Rect area = BoundsOf(renderer.Lock()->Bounds(), toScreen);
            bounds = bounds ? bounds->Union(area) : area;
        }
        return bounds.value_or(Rect());
    }

    /// Waits for the hint, captures it, and sees that the appraiser stands clear of every hole, and in a level of the
    /// exits beside his card, on whichever side of his words the language puts him.
    void Read(const std::string& key, std::source_location place = std::source_location::current()) {
        WaitUntil([&] { return Hint() == "tutorial." + key; }, Patience, place);
        // Nothing that was gained is still flying to its counter, across the hint.
        const auto flights = CurrentContainer().TryResolve<Core::Items::ItemsTransactionFly>();
        EXPECT_FALSE(flights && flights->IsFlying()) << key;
        Settle();
        SaveCapture(CaptureName(key));
        ExpectNoLiveButtonCovered(place);
        Entity* speech = TryFind("HoleTextWindow/Speech");
        bool holes = false;
        for (const char* name : {"Hole1", "Hole2", "Hole3", "Hole4"}) {
            Entity* hole = TryFind(fmt::format("HoleTextWindow/{}", name));
            holes = holes || hole;
            EXPECT_FALSE(speech && hole && hole->GetRect().WorldRect().Overlaps(speech->GetRect().WorldRect()))
                << key << ": " << name;
        }
        // The holes show what stays usable only on a veil that dims the rest, on every screen alike.
        if (const Entity* veil = TryFind("HoleTextWindow/Veil"); holes && veil) {
            const auto shade = veil->GetComponent<UI::UIVeil>();
            EXPECT_TRUE(shade && shade->GetColor().a > 0.5f) << key << ": holes in a clear veil";
        }
        // His head rises above his card: no pixel of his lies on an exit that the card leaves in sight.
        Entity* appraiser = TryFind("HoleTextWindow/Appraiser");
        Entity* card = TryFind("HoleTextWindow/Card");
        const auto exits = Scene::Current().FindComponents<CoreKernel::TintroveCore::ExitView>();
        if (appraiser && card && !exits.empty()) {
            const Rect cover = ScreenRectOf(card->GetRect());
            const Bitmap shown = Capture();
            const Vec3 scale = appraiser->LocalScale();
            appraiser->SetLocalScale(0);
            const Bitmap away = Capture();
            appraiser->SetLocalScale(scale);
            for (const auto& view : exits) {
                const Rect exit = ScreenRectOfExit(view->Owner());
                int covered = 0;
                for (int y = std::max(FloorToInt(exit.Min().y), 0); y < std::min(CeilToInt(exit.Max().y), shown.Height);
                     ++y) {
                    for (int x = std::max(FloorToInt(exit.Min().x), 0);
                         x < std::min(CeilToInt(exit.Max().x), shown.Width); ++x) {
                        covered += !cover.Overlaps(exit) && !(shown.At(x, y) == away.At(x, y));
                    }
                }
                EXPECT_EQ(covered, 0) << key << ": pixels of the appraiser on an exit";
            }
        }
    }
    virtual std::string CaptureName(const std::string& key) { return "tutorial-" + key; }

    void TapThrough(const std::string& key, std::source_location place = std::source_location::current()) {
        Read(key, place);
        Tap("HoleTextWindow/Words");
        Step(3);
    }

    /// Taps where the hand points, once it has been seen to stay whole inside the safe area all through its tap, to
    /// leave every other button that takes taps in sight, to stand out from what lies under it, and to come large
    /// enough to be seen.
    void TapHand(std::source_location place = std::source_location::current()) {
        WaitFor("TapHand");
        Settle();
        ExpectHandInside(place);
        ExpectNoLiveButtonCovered(place);
        EXPECT_EQ(Kit::GloveEdgesUnseen(*this, Find("TapHand")), 0)
            << "from line " << place.line() << ", the glove's light picture meets what lies under it";
        EXPECT_GE(Kit::HandSizeShown(Find("TapHand")), Kit::LeastHandSize)
            << "from line " << place.line() << ", the hand is drawn too small to be seen";
        Use("TapHand");
    }

    /// Nowhere that the appraiser with his card or the hand is drawn does a tap go through to a button, but for the one
    /// that the hand points at: what the lesson leaves usable stays in sight, and what it covers its veil takes.
    void ExpectNoLiveButtonCovered(std::source_location place = std::source_location::current()) {
        const std::set<std::string> covered = Kit::LiveButtonsCovered(*this, Kit::ShownCovers());
        EXPECT_TRUE(covered.empty()) << "from line " << place.line() << ", the lesson covers buttons that take taps: "
                                     << fmt::format("{}", fmt::join(covered, ", "));
    }

    /// The glove, wherever its tap takes it, lies inside the part of the screen that nothing covers.
    void ExpectHandInside(std::source_location place = std::source_location::current()) {
        const Rect safe = UI::SafeArea::GetSafeArea();
        std::optional<Rect> reach;
        for (int frame = 0; frame < RoundToInt(1.2 / FrameSeconds); ++frame) {
            Step();
            if (Entity* glove = TryFind("TapHand/Glove")) {
                const Rect drawn = ScreenRectOf(glove->GetRect());
                reach = reach ? reach->Union(drawn) : drawn;
            }
        }
        ASSERT_TRUE(reach) << "no hand, from line " << place.line();
        const float slack = 0.5f;
        EXPECT_TRUE(reach->Min().x >= safe.Min().x - slack && reach->Max().x <= safe.Max().x + slack &&
                    reach->Min().y >= safe.Min().y - slack && reach->Max().y <= safe.Max().y + slack)
            << "the hand at line " << place.line() << " reaches from (" << reach->Min().x << ", " << reach->Min().y
            << ") to (" << reach->Max().x << ", " << reach->Max().y << "), the safe area from (" << safe.Min().x << ", "
            << safe.Min().y << ") to (" << safe.Max().x << ", " << safe.Max().y << ")";
    }

    /// The auction's first lesson, from its welcome until the find is on the shelf and the hint offers to speed it up.
    void PutTheFirstFindUpForSale(std::source_location place = std::source_location::current()) {
        Read("auction.01", place);
        // The welcome leaves the finds and their heading in sight.
        EXPECT_FALSE(
            ScreenRectOf(Find("HoleTextWindow/Speech").GetRect()).Overlaps(ScreenRectOf(Find("Inventory").GetRect())));
        Tap("HoleTextWindow/Words");
        Step(3);
        Read("auction.02", place);
        TapHand();
        Read("auction.03", place);
    }

    /// A player who has passed eight levels and holds `vases` vases puts the first find up for sale, takes the free
    /// speed-up, and reads the lesson's last words, which point home.
    void SellTheFirstFindUpToItsLastWords(int vases, std::source_location place = std::source_location::current()) {
        Hold("finds/Vase", vases);
        StartAfter(8);
        PutTheFirstFindUpForSale(place);
        TapHand(place);
        WaitFor("SpeedupWindow");
        TapHand(place);
        Read("auction.04", place);
    }

    /// Begun again with its find already on sale, the lesson goes on from the welcome to that sale's free speed-up.
    void ComeBackToTheFirstSale(std::source_location place = std::source_location::current()) {
        Read("auction.01", place);
        Tap("HoleTextWindow/Words");
        Step(3);
        Read("auction.03", place);
    }

    /// The words that go with the hand that points home leave the finds' heading and the appraisers in sight.
    static void ExpectFindsHeadingInSight(std::source_location place = std::source_location::current()) {
        const Rect speech = ScreenRectOf(Find("HoleTextWindow/Speech").GetRect());
        for (const char* part : {"Inventory/Title", "Inventory/Appraisers"}) {
            EXPECT_FALSE(speech.Overlaps(ScreenRectOf(Find(part).GetRect()))) << part << ", from line " << place.line();
        }
    }

    /// The appraiser's lesson, from his verdict on the screen until he has let go of it and the lesson is done.
    void TakeTheVerdictToTheLessonsEnd(std::source_location place = std::source_location::current()) {
        Use("AppraiserResultWindow/Take");
        TapThrough("appraiser.02", place);
        Read("appraiser.03", place);
        ExpectFindsHeadingInSight(place);
        TapHand();
        ExpectFree();
        EXPECT_TRUE(IsDone("AuctionAppraiser")) << "from line " << place.line();
    }

    /// Swipes where the hand shows, once it has been seen to leave every button in sight all along its way.
    void SwipeWithHand(std::source_location place = std::source_location::current()) {
        WaitFor("SwipeHand");
        ExpectNoLiveButtonCovered(place);
        const Vec2 from = ScreenPointOf(Find("SwipeHand"));
        Drag(from, from - Vec2(0, 300), 40);
    }

    /// Enters the level that follows so many won, and waits for a hint there. Boosters introduce themselves first.
    void EnterLevelAfter(int levelsWon) {
        Get<Progression::IProgressionManager>().ForceChangeCurrentLevel(levelsWon + 1, true);
        _player.Enter();
        for (int second = 0; Hint().empty() && second < Patience; ++second) {
            RunFor(1);
            if (TryFind("UnlockTrickWindow")) {
                Use("UnlockTrickWindow/Claim");
            }
        }
    }

    void ExpectFree() {
        Settle();
        EXPECT_EQ(Hint(), "");
        EXPECT_FALSE(TryFind("TapHand") || TryFind("SwipeHand"));
        EXPECT_FALSE(IsLocked());
        EXPECT_EQ(Require(EventSystemContainer::Instance()).Counter(), 0);
    }

    Kit::LevelPlayer _player{*this};
};

} // namespace Game::Tutorial
