#pragma once

#include "economy/Core.Items.UI/ItemsTransactionFly.h"
#include "foundation/Core.Common/EventSystemContainer.h"
#include "interfaces/Core.Interface.Profile/StorageProfile.h"
#include "interfaces/Game.Interface.Progression/IProgressionManager.h"
#include "kernel/Game.CoreKernel.Gameplay/GameplayManager.h"
#include "tests/kit/game/LevelPlayer.h"
#include "tests/meta/MetaTest.h"
#include "tutorial/Game.Tutorial/TutorialManager.h"
#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"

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

    /// Waits for the hint, captures it, and sees that the appraiser stands clear of every hole.
    void Read(const std::string& key, std::source_location place = std::source_location::current()) {
        WaitUntil([&] { return Hint() == "tutorial." + key; }, Patience, place);
        // Nothing that was gained is still flying to its counter, across the hint.
        const auto flights = CurrentContainer().TryResolve<Core::Items::ItemsTransactionFly>();
        EXPECT_FALSE(flights && flights->IsFlying()) << key;
        Settle();
        SaveCapture(CaptureName(key));
        Entity* speech = TryFind("HoleTextWindow/Speech");
        for (const char* name : {"Hole1", "Hole2", "Hole3", "Hole4"}) {
            Entity* hole = TryFind(fmt::format("HoleTextWindow/{}", name));
            EXPECT_FALSE(speech && hole && hole->GetRect().WorldRect().Overlaps(speech->GetRect().WorldRect()))
                << key << ": " << name;
        }
    }
    virtual std::string CaptureName(const std::string& key) { return "tutorial-" + key; }

    void TapThrough(const std::string& key, std::source_location place = std::source_location::current()) {
        Read(key, place);
        Tap("HoleTextWindow/Words");
        Step(3);
    }

    void TapHand() { Use("TapHand"); }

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

    void SwipeWithHand() {
        const Vec2 from = ScreenPointOf(WaitFor("SwipeHand"));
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
