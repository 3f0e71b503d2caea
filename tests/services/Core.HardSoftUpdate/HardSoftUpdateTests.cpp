/*
 * Runs the update prompt and the reward for updating through booted games, after one table of
 * plain version checks. The early tests publish a remote config through Arrange, boot, and then
 * rewrite the remembered version in the profile so that the running build looks newer than the one
 * that was asked to update. The later ones start from a copied save with that version already in
 * it, and step through the start frame by frame to see in which order the windows come. The
 * remembered version ties them together: it stays while a reward is owed and is gone once the
 * reward's screen has opened.
 */
#include "economy/Core.Items/ItemManager.h"
#include "engine/platform/BuildPaths.h"
#include "engine/text/Label.h"
#include "foundation/Core.Common/EventSystemContainer.h"
#include "interfaces/Core.Interface.Profile/StorageProfile.h"
#include "services/Core.HardSoftUpdate/HardSoftUpdateManager.h"
#include "tests/kit/game/LevelPlayer.h"
#include "tests/kit/game/OfferWindows.h"
#include "tests/kit/game/ServicesTest.h"
#include "ui/Core.UI/Windows/WindowModel.h"

#include <fstream>

using namespace Core;
using namespace Core::HardSoftUpdate;

namespace {

class UpdateTest : public Kit::ServicesTest {
public:
    // The json is captured by copy because Arrange is kept in the fixture and outlives this call;
    // a reference to the parameter would dangle when the boot runs it.
    void BootWith(std::string json) {
        Arrange = [=, this] { Backend().Publish("HardSoftUpdateConfig", json); };
        Boot();
    }
    int Gems() { return Get<Items::ItemManager>().GetAmount(Items::ItemReference("settings/items/Gem")); }
};

TEST_F(UpdateTest, TheVersionsOfThisPlatformDecide) {
    Boot();
    // All are judged for version 1.4.0. An equal version already forces the update, but "1.4"
    // counts as lower than 1.4.0, so the second case falls through to its soft version, where
    // 1.10.0 is above 1.4.0 because the parts compare as numbers. A lone "2" and an empty string
    // ask for nothing. An entry for Android replaces the outer versions even when it sets none
    // itself, while one for iOS is passed over.
    const std::pair<const char*, UpdateStatus> cases[] = {
        {R"({"HardVersion": "1.4.0"})", UpdateStatus::Hard},
        {R"({"HardVersion": "1.4", "SoftVersion": "1.10.0"})", UpdateStatus::Soft},
        {R"({"HardVersion": "2", "SoftVersion": ""})", UpdateStatus::None},
        {R"({"HardVersion": "2.0", "PlatformVersions": [{"Platform": "Android"}]})", UpdateStatus::None},
        {R"({"SoftVersion": "2.0", "PlatformVersions": [{"Platform": "iOS", "HardVersion": "2.0"}]})",
         UpdateStatus::Soft},
    };
    for (const auto& [json, status] : cases) {
        EXPECT_EQ(Json::Deserialize<HardSoftUpdateConfig>(json)->Versions().StatusOf({1, 4, 0}), status) << json;
    }
}

TEST_F(UpdateTest, ARemoteHardUpdateCannotBeClosed) {
    BootWith(R"({"HardVersion": "99.0", "DescriptionHardLocaleKey": "update.hard"})");
    WaitForWindow("UpdateWindow", "update-hard");
    // Three attempts to get rid of the window: the back key, a tap outside it and its own button.
    // The single opened URL below belongs to the store button, so the other two must open nothing.
    PressKey(Key::Escape);
    Tap(Vec2(20, 20));
    Tap("UpdateWindow/Store");
    RunFor(1);
    EXPECT_TRUE(TryFind("UpdateWindow"));
    EXPECT_FALSE(TryFind("UpdateWindow/Close"));
    EXPECT_EQ(OpenedUrls.size(), 1U);
}

TEST_F(UpdateTest, UpdatingAfterASoftPromptIsRewardedOnceAndThankedEvenIfThePlayerQuitsOnTheReward) {
    BootWith(R"({"SoftVersion": "99.0"})");
    WaitForWindow("UpdateWindow", "update-soft");
    PressKey(Key::Escape);
    WaitUntilGone("UpdateWindow");
    ASSERT_TRUE(Record<StorageProfile>().Has(HardSoftUpdateManager::LAST_VERSION));
    // The soft prompt has stored a version. Putting an older one in its place makes the next start
    // look like the first one after an update, without a second build.
    Record<StorageProfile>().Set(HardSoftUpdateManager::LAST_VERSION, std::string("0.9"));
    const int before = Gems();

    // The reward comes from the designed config, so the next start must not publish the remote one
    // again.
    Arrange = [] {};
    Reboot();
    WaitFor("RewardScreen");
    EXPECT_EQ(Find<Label>("RewardScreen/Title").Text(), "Thanks for updating!");
    // Quits with the reward on the screen and not yet collected. The second start must bring back
    // the same reward rather than grant another.
    Reboot();
    WaitFor("RewardScreen");
    EXPECT_EQ(Find<Label>("RewardScreen/Title").Text(), "Thanks for updating!");
    for (int tap = 0; tap < 10; ++tap) {
        RunFor(0.5);
        Tap(Vec2(270, 300));
    }
    // Exactly one reward of 20: had both starts granted it, the difference would be 40.
    EXPECT_EQ(Gems(), before + 20);
}

// A remote record replaces the designed one whole, so one that sets only versions has no reward to give.
TEST_F(UpdateTest, ARemoteConfigWithoutARewardKeepsTheRewardPending) {
    Boot();
    Record<StorageProfile>().Set(HardSoftUpdateManager::LAST_VERSION, std::string("0.9"));
    const int before = Gems();

    // Version 0.1 lies below the running one, so this config asks for no update either, and a
    // missing reward is the only thing the start can show.
    Arrange = [&] { Backend().Publish("HardSoftUpdateConfig", R"({"SoftVersion": "0.1"})"); };
    Reboot();
    RunFor(2);
    EXPECT_FALSE(TryFind("RewardScreen"));
    EXPECT_EQ(Record<StorageProfile>().GetString(HardSoftUpdateManager::LAST_VERSION), "0.9");

    Arrange = [] {};
    Reboot();
    WaitFor("RewardScreen");
    // Checked before any tap: the version goes when the screen opens, not when the reward is
    // collected.
    EXPECT_FALSE(Record<StorageProfile>().Has(HardSoftUpdateManager::LAST_VERSION));
    // The screen may need several taps. HasFailure ends the loop once a step has failed, which
    // would otherwise go on tapping at a screen that stays.
    while (TryFind("RewardScreen") && !HasFailure()) {
        RunFor(0.5);
        Tap(Vec2(270, 300));
    }
    EXPECT_EQ(Gems(), before + 20);
}

/// Each window that begins to show while another is still up, from the first frame of each run.
class WindowsOverOthers final : public Object {
public:
    void Subscribe(Handlers& on) override {
        // A window counts as up from the start of its showing to the end of its hiding, so two
        // that merely cross while fading are found as well.
        on(UI::WindowEvent::SHOW_INITIATION, &WindowsOverOthers::OnShow);
        on(UI::WindowEvent::HIDE_COMPLETION, &WindowsOverOthers::OnHide);
    }
    const std::vector<std::string>& Found() const { return _found; }

private:
    void OnShow(const UI::WindowEvent& event) {
        if (!_up.empty()) {
            _found.push_back(fmt::format("{} over {}", event.Window.Name(), _up.back().second));
        }
        // Entries are told apart by model, since two windows can share a name. The pointer is only
        // compared, never followed, so it may outlive its model. The name is copied to last beyond
        // the event.
        _up.emplace_back(event.Model.get(), std::string(event.Window.Name()));
    }
    void OnHide(const UI::WindowEvent& event) {
        // Windows need not close in the order they opened, so the entry is looked up rather than
        // popped from the end.
        std::erase_if(_up, [&](const auto& up) { return up.first == event.Model.get(); });
    }

    std::vector<std::pair<const UI::WindowModel*, std::string>> _up;
    std::vector<std::string> _found;
};

class WindowsOverOthersWatch final : public Installer {
public:
    // Eager makes the watcher along with the container. Made only when a test first asks for it,
    // it would miss the windows of the start.
    void Install(Container& container) override { container.Bind<WindowsOverOthers>().Eager(); }
};

/// A player of the first release who was asked to update, and now starts the update with the coin chest due.
class UpdateOverOfferTest : public UpdateTest {
protected:
    bool WithOffers() const override { return true; }

    Runtime::Installers Installers() override {
        Runtime::Installers all = UpdateTest::Installers();
        all.push_back(std::make_shared<WindowsOverOthersWatch>());
        return all;
    }

    void SetUp() override {
        // The save has to be in place before Launch reads it, so the tests of this fixture start
        // the game themselves.
        std::filesystem::copy(Path(Engine::BuildPaths::Tests) / "game" / "saves" / "six-levels", DataFolder(),
                              std::filesystem::copy_options::recursive);
        const Path profile = DataFolder() / "game" / "Profile.json";
        std::string text;
        {
            std::ifstream in(profile, std::ios::binary);
            // The inner scope closes the file before it is opened again for writing below.
            text.assign(std::istreambuf_iterator<char>(in), {});
        }
        const std::string storage = R"("Storage":{)";
        // The new entry goes in as the first member of the storage object. This relies on the save
        // spelling "Storage":{ without spaces and on the object having a member already, to follow
        // the trailing comma.
        text.insert(text.find(storage) + storage.size(), R"("hard_soft_update_last_version":"1.0.0",)");
        std::ofstream(profile, std::ios::binary) << text;
        GetClock().SetUnixMilliseconds(1'798'526'056'000 + 60'000);
    }

    /// Plays the start through, tapping each window away once it takes input, and gives the order in which they
    /// opened. Fails if two of them, or any two windows, are ever up at once.
    std::vector<std::string> WindowsOfTheStart(std::string_view update = "RewardScreen") {
        std::vector<std::string> opened;
        // All 2400 frames are played, 40 seconds at 60 a second, even when both windows have been
        // seen, so that a late one or an overlap near the end still counts.
        for (int frame = 0; frame < 60 * 40 && !HasFailure(); ++frame) {
            Step();
            const bool shown = TryFind(update) != nullptr;
            const bool offer = TryFind("CoinChestWindow") != nullptr;
            EXPECT_FALSE(shown && offer) << "both are up at frame " << frame;
            for (const auto& [up, name] : {std::pair{shown, "update"}, std::pair{offer, "offer"}}) {
                // Only the first opening of each is noted; a window that is up for many frames
                // gives one entry.
                if (up && std::ranges::find(opened, name) == opened.end()) {
                    opened.push_back(name);
                }
            }
            // Acts once in 30 frames, and only while nothing holds the input, so a tap is not
            // wasted on a window that is still coming in.
            if (frame % 30 == 29 && Require(EventSystemContainer::Instance()).Counter() == 0) {
                if (shown) {
                    // The reward moves on with a tap, whereas the soft prompt is closed with the
                    // back key.
                    update == "RewardScreen" ? Tap(Vec2(270, 300)) : PressKey(Key::Escape);
                } else if (offer) {
                    Kit::CloseOfferWindows(*this);
                }
            }
        }
        // Covers the windows that the loop does not look for by name, for the whole run since the
        // launch.
        EXPECT_THAT(Get<WindowsOverOthers>().Found(), testing::IsEmpty());
        return opened;
    }
};

TEST_F(UpdateOverOfferTest, TheRewardForUpdatingComesBeforeTheStartsOfferAndNeverBesideIt) {
    Launch();
    EXPECT_THAT(WindowsOfTheStart(), testing::ElementsAre("update", "offer"));
    EXPECT_FALSE(Record<StorageProfile>().Has(HardSoftUpdateManager::LAST_VERSION));
}

// The reward is stored as its screen opens, so the next start restores it, still ahead of the offer.
TEST_F(UpdateOverOfferTest, AQuitOnTheRewardForUpdatingBringsItBackBeforeTheStartsOffer) {
    Launch();
    WaitForWindow("RewardScreen");
    Quit();
    Launch();
    EXPECT_THAT(WindowsOfTheStart(), testing::ElementsAre("update", "offer"));
    EXPECT_FALSE(Record<StorageProfile>().Has(HardSoftUpdateManager::LAST_VERSION));
}

// Offline nothing is decided, and the first change of state online makes the check: here the return to the map after a
// win, among what the win brings.
TEST_F(UpdateOverOfferTest, OfflineTheRewardForUpdatingWaitsForTheFirstReturnToTheMapOnline) {
    IsOnline = false;
    Launch();
    EXPECT_THAT(WindowsOfTheStart(), testing::ElementsAre("offer"));
    // Being offline must not use up the reward; the second half of the test depends on the version
    // still being there.
    ASSERT_TRUE(Record<StorageProfile>().Has(HardSoftUpdateManager::LAST_VERSION));

    Platform::Current().IsReachable = true;
    Kit::LevelPlayer player(*this);
    player.Enter();
    player.PlayToEnd();
    player.LeaveWinWindow();
    // The offer was already closed in the first pass and must not come a second time.
    EXPECT_THAT(WindowsOfTheStart(), testing::ElementsAre("update"));
    EXPECT_FALSE(Record<StorageProfile>().Has(HardSoftUpdateManager::LAST_VERSION));
}

TEST_F(UpdateOverOfferTest, APromptToUpdateComesBeforeTheStartsOfferAndNeverBesideIt) {
    Arrange = [this] { Backend().Publish("HardSoftUpdateConfig", R"({"SoftVersion": "99.0"})"); };
    Launch();
    // Naming the prompt makes the helper watch for it in place of the reward and close it with the
    // back key.
    EXPECT_THAT(WindowsOfTheStart("UpdateWindow"), testing::ElementsAre("update", "offer"));
}

} // namespace
