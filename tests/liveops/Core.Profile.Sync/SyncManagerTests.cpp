#include "app/Core.Profile/ProfileManager.h"
#include "engine/json/JsonValue.h"
#include "engine/platform/Application.h"
#include "foundation/Core.Common/Device.h"
#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "foundation/Core.Json/Json.h"
#include "interfaces/Core.Interface.Analytics/IAnalytics.h"
#include "interfaces/Core.Interface.GameState/GameStates.h"
#include "interfaces/Core.Interface.Profile/StorageProfile.h"
#include "liveops/Core.Profile.Sync/SyncCheats.h"
#include "liveops/Core.Profile.Sync/SyncManager.h"
#include "meta/Game.Auction/AuctionProfile.h"
#include "meta/Game.Pawnshop/PawnshopProfile.h"
#include "tests/kit/game/ServicesTest.h"

#include <boost/json.hpp>

#include <fstream>

using namespace Core;
using namespace Core::Sync;

namespace {

class SyncTest : public Kit::ServicesTest {
public:
    std::string Mark() { return Record<StorageProfile>().GetString("mark"); }
    void SetMark(std::string mark) { Record<StorageProfile>().Set("mark", std::move(mark)); }
    std::int64_t SaveID() { return Get<IProfileManager>().SaveID(); }
    int CloudVersion() { return Backend().Stored("Profile", "Data").value_or(LiveOps::CloudRecord()).Version; }

    static std::shared_ptr<Profile> OtherProfile(std::int64_t saveID = 0) {
        auto profile = std::make_shared<Profile>("other");
        profile->Get<StorageProfile>()->Set("mark", std::string("cloud"));
        profile->SetSaveID(saveID);
        return profile;
    }

    void VisitBackground() {
        Application::Current().ReportPaused(true);
        Application::Current().ReportPaused(false);
        Step(3);
    }

    void Reinstall() {
        Quit();
        std::filesystem::remove_all(DataFolder() / "game");
    }

    /// Everything on this device, which is all of the data folder but the stand-ins' files, trades places with what the
    /// player's other device holds. Both use the one cloud.
    void SwitchDevice() {
        Kill();
        const auto keep = [&](const Engine::Path& from, const Engine::Path& to) {
            std::filesystem::create_directories(from);
            std::filesystem::create_directories(to);
            for (const auto& entry : std::filesystem::directory_iterator(from)) {
                if (entry.path().filename() != "stand-ins") {
                    std::filesystem::rename(entry.path(), to / entry.path().filename());
                }
            }
        };
        const Engine::Path swap = _otherDevice.GetPath() / "swap";
        keep(DataFolder(), swap);
        keep(_otherDevice.GetPath() / "device", DataFolder());
        std::filesystem::rename(swap, _otherDevice.GetPath() / "device");
    }

    /// Runs a button of the admin page, as a tester would.
    void RunCheat(std::string_view row, std::string_view label) {
        for (const auto& list : Get<SyncCheats>().Cheats()) {
            for (const auto& item : list.Cheats) {
                if (const auto group = std::dynamic_pointer_cast<Cheats::Group>(item); group && group->Title() == row) {
                    for (const auto& cheat : group->Cheats()) {
                        if (const auto button = std::dynamic_pointer_cast<Cheats::Button>(cheat);
                            button && button->Label() == label) {
                            button->Execute({});
                            return;
                        }
                    }
                }
            }
        }
        FAIL() << "No cheat " << label << " in " << row;
    }

    void Confirm() {
        WaitForWindow("ConfirmWindow", "sync-confirm");
        Type("OK");
        Tap("ConfirmWindow/Confirm");
        WaitUntilGone("SynchroWindow");
    }

private:
    Kit::TemporaryFolder _otherDevice;
};

TEST_F(SyncTest, AReinstallGetsTheProfileBackBeforeTheMapEvenFromASlowCloud) {
    Boot();
    SetMark("played");
    Reinstall();

    Arrange = [&] { Backend().Latency = 5; };
    Boot();
    EXPECT_EQ(Mark(), "played");
    EXPECT_EQ(SaveID(), 1);
    EXPECT_TRUE(Logged().Has("[Sync] Profiles are up to date. Remote version: 1 | Local version: 1"));
}

TEST_F(SyncTest, ACloudCopyFromAnEarlierReleaseIsBroughtUpToDateBeforeItIsPlayed) {
    using Game::Auction::AuctionProfile;
    using Game::Auction::TradeItemData;
    using Game::Pawnshop::PawnshopProfile;
    Boot();
    Record<PawnshopProfile>().Collect(100, 500);
    const std::int64_t collected = Record<PawnshopProfile>().CollectTime();
    const std::int64_t ends = TimeMachine::NowUnixSeconds() + 600;
    Record<AuctionProfile>().Init(3);
    Record<AuctionProfile>().ChangeSlot(0, [&](TradeItemData& slot) {
        slot.State = Game::Auction::TradeItemState::InProcess;
        slot.CompletionTime = ends;
    });
    const auto sale = [&] { return Record<AuctionProfile>().Trade().TradeItems.at(0).CompletionTime; };
    // As the first release pushed it from a device five hours behind UTC, whose pawnshop and auction counted on the
    // wall clock.
    constexpr std::int64_t zone = -5 * 3600;
    auto tree = JsonValue::Parse(Json::Serialize(*Get<IProfileManager>().GetProfile())).Tree();
    tree.as_object()["CurrentVersion"] = "1.0.0";
    tree.as_object()["Records"].as_object()["PawnshopProfile"].as_object()["CollectTime"] = collected + zone * 1000;
    tree.at_pointer("/Records/AuctionProfile/Trade/TradeItems/0").as_object()["CompletionTime"] = ends + zone;
    const int version = int(SaveID()) + 5;
    Reinstall();

    GetClock().SetUtcOffsetSeconds(int(zone));
    Arrange = [&, version] { Backend().Overwrite("Profile", "Data", {version, boost::json::serialize(tree)}); };
    Boot();
    ASSERT_EQ(SaveID(), version);
    // Neither five hours of income at once, nor a second conversion at the next start.
    EXPECT_NEAR(Record<PawnshopProfile>().CollectedAmount(), 100, 3);
    EXPECT_EQ(sale(), ends);
    Reboot();
    EXPECT_NEAR(double(Record<PawnshopProfile>().CollectTime()), double(collected), 60'000);
    EXPECT_NEAR(Record<PawnshopProfile>().CollectedAmount(), 100, 3);
    EXPECT_EQ(sale(), ends);
}

TEST_F(SyncTest, OnlyANewerReadableCloudCopyReplacesTheProfile) {
    Boot();
    SetMark("local");
    const std::string other = Json::Serialize(OtherProfile());
    // The quit pushes once more, but its answer never comes: the profile keeps its count.
    const auto markAfter = [&](int lead, std::string text) {
        const int version = int(SaveID()) + lead;
        Arrange = [=, this] { Backend().Overwrite("Profile", "Data", {version, text}); };
        Reboot();
        return Mark();
    };

    ExpectError("Unable to deserialize remote profile data!");
    ExpectError("Path");
    EXPECT_EQ(markAfter(0, other), "local");
    EXPECT_EQ(markAfter(5, "null"), "local");
    EXPECT_EQ(markAfter(5, R"({"Records": 7})"), "local");
    const int version = int(SaveID()) + 1;
    EXPECT_EQ(markAfter(1, other), "cloud");
    EXPECT_EQ(SaveID(), version);
    EXPECT_TRUE(Logged().Has("[Sync] Replaced local profile with remote"));
    EXPECT_TRUE(
        Logged().Has(fmt::format("[Sync] Profiles are up to date. Remote version: {0} | Local version: {0}", version)));
}

TEST_F(SyncTest, TheStorageTellsNothingStoredFromAFailure) {
    Boot();
    const auto load = [&] { return Await(Get<IRemoteStorage>().Load("Data")); };
    const DataContainer empty = load();
    EXPECT_EQ(std::tuple(empty.Result.ResultType, empty.Version, empty.Content),
              std::tuple(StorageResultType::Empty, -1, std::string()));
    Backend().Fails = true;
    EXPECT_EQ(load().Result.ResultType, StorageResultType::Error);
    Backend().Fails = false;
    VisitBackground();
    const DataContainer stored = load();
    EXPECT_EQ(std::tuple(stored.Result.ResultType, stored.Version), std::tuple(StorageResultType::Success, 1));
    EXPECT_TRUE(Json::Deserialize<Profile>(stored.Content));
}

// Device A loads the cloud's copy; device B loads it too, buys and saves; A quits, and the cloud's refusal of its push
// never reaches it.
TEST_F(SyncTest, TwoDevicesOnOneCloudNeverOverwriteEachOthersProgress) {
    Boot();
    SetMark("a");
    VisitBackground();
    const LiveOps::CloudRecord first = *Backend().Stored("Profile", "Data");
    SwitchDevice();
    Boot();
    ASSERT_EQ(Mark(), "a");
    SetMark("bought on b");
    VisitBackground();
    const LiveOps::CloudRecord second = *Backend().Stored("Profile", "Data");
    ASSERT_EQ(second.Version, 2);
    // B's push is to come while A plays.
    Backend().Overwrite("Profile", "Data", first);

    SwitchDevice();
    Boot();
    SetMark("a again");
    Backend().Overwrite("Profile", "Data", second);
    Backend().Stalls = true;
    Quit();
    Boot();
    EXPECT_EQ(Mark(), "bought on b");
    EXPECT_EQ(SaveID(), 2);
    VisitBackground();
    EXPECT_EQ(CloudVersion(), 3);

    SwitchDevice();
    Boot();
    EXPECT_EQ(Mark(), "bought on b");
    EXPECT_EQ(SaveID(), 3);
}

// The push is taken at once; its answer may come, or be lost to a kill, and the run may have loaded the cloud or not.
TEST_F(SyncTest, ThePushedCopyComingBackCostsNothingPlayedSince) {
    for (const bool offline : {false, true}) {
        for (const bool answered : {false, true}) {
            SCOPED_TRACE(fmt::format("offline start {}, answered {}", offline, answered));
            // A new player, with nothing in the cloud.
            Kill();
            std::filesystem::remove_all(DataFolder());
            std::filesystem::create_directories(DataFolder());
            IsOnline = !offline;
            Boot();
            Platform::Current().IsReachable = true;
            SetMark("pushed");
            Backend().Stalls = !answered;
            VisitBackground();
            ASSERT_EQ(CloudVersion(), 1);
            const std::int64_t saves = Get<ProfileManager>().SaveCount();
            SetMark("played since");
            WaitUntil([&] { return Get<ProfileManager>().SaveCount() > saves; });
            Kill();

            IsOnline = true;
            const auto count = [&] {
                return std::pair(
                    Logged().Count("[Sync] Replaced local profile with remote"),
                    Logged().Count("[Sync] Profiles are up to date. Remote version: 1 | Local version: 1"));
            };
            const auto [replaced, upToDate] = count();
            Boot();
            EXPECT_EQ(Mark(), "played since");
            EXPECT_EQ(SaveID(), 1);
            EXPECT_EQ(count(), std::pair(replaced, upToDate + 1));
        }
    }
}

// A push is taken, but its answer is lost; the next run cannot load, and its pushes are refused, on pause and on quit.
TEST_F(SyncTest, RefusedPushesLeaveTheDeviceKnowingItsCopyThatTheCloudTook) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "refused on quit" : "refused on pause");
        Kill();
        std::filesystem::remove_all(DataFolder());
        std::filesystem::create_directories(DataFolder());
        Boot();
        SetMark("pushed");
        Backend().Stalls = true;
        Quit();

        Arrange = [this] { Backend().Fails = true; };
        Boot();
        ASSERT_EQ(CloudVersion(), 1);
        SetMark("played while the cloud failed");
        VisitBackground();
        Backend().Stalls = quit;
        Quit();

        Arrange = [] {};
        Boot();
        EXPECT_EQ(Mark(), "played while the cloud failed");
        EXPECT_EQ(SaveID(), 1);
        EXPECT_EQ(CloudVersion(), 1);
    }
}

// What the device keeps of its pushes, grown past anything that it writes: each is set aside with a line, and the game
// keeps what it can still use of it.
TEST_F(SyncTest, AnUnsoundRecordOfPushesIsSetAside) {
    const std::string fake(32, 'a');
    const auto digests = [](int count, const std::string& digest) {
        std::vector<std::string> list(count, digest);
        return fmt::format("\"{}\"", fmt::join(list, "\",\""));
    };
    struct Case {
        std::string name;
        std::function<void(const Engine::Path&, const std::string& own)> damage;
        /// Whether the digest of the push whose answer was lost is still known.
        bool known;
    };
    const std::vector<Case> cases{
        {"one huge digest",
         [](const Engine::Path& file, const std::string&) {
             std::ofstream(file) << R"({"Digest":")" << std::string(50 << 20, 'a') << R"("})";
         },
         false},
        {"digests that are not digests",
         [](const Engine::Path& file, const std::string& own) {
             std::ofstream(file) << fmt::format(R"({{"Digest":"{}","Earlier":["{}", "{}x", 7]}})", own,
                                                std::string(32, 'z'), own.substr(1));
         },
         true},
        {"more digests than are kept",
         [&](const Engine::Path& file, const std::string& own) {
             std::ofstream(file) << fmt::format(R"({{"Digest":"{}","Earlier":[{}]}})", own, digests(40, fake));
         },
         true},
        {"a folder",
         [](const Engine::Path& file, const std::string&) {
             std::filesystem::remove(file);
             std::filesystem::create_directories(file / "inside");
         },
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Kill();
        std::filesystem::remove_all(DataFolder());
        std::filesystem::create_directories(DataFolder());
        Boot();
        SetMark("pushed");
        Backend().Stalls = true;
        Quit();
        const Engine::Path file = DataFolder() / "game" / SyncManager::PUSHED_FILE;
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto stored = JsonValue::Parse(text.substr(text.find('{'))).Tree();
        test.damage(file, std::string(stored.at("Digest").as_string()));

        ExpectError("[Persistent] Sync.json cannot be read, and is kept as Sync.json.bad");
        const int kept = Logged().Count("[Sync] Remote profile is this device's last push");
        Boot();
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".bad"));
        EXPECT_EQ(Logged().Count("[Sync] Remote profile is this device's last push"), kept + int(test.known));
        EXPECT_EQ(Mark(), "pushed");
        // What is written next stays within the bounds.
        VisitBackground();
        ASSERT_TRUE(std::filesystem::is_regular_file(file));
        EXPECT_LT(std::filesystem::file_size(file), 1024);
    }
}

TEST_F(SyncTest, LookingAtTheServerProfileLetsNoPushOverwriteIt) {
    Boot();
    SetMark("local");
    VisitBackground();
    // Another of the player's devices saves.
    Backend().Overwrite("Profile", "Data", {2, Json::Serialize(OtherProfile())});
    RunCheat("Server Profile", "Display");
    RunFor(0.5);
    VisitBackground();
    EXPECT_EQ(CloudVersion(), 2);
    Reboot();
    EXPECT_EQ(Mark(), "cloud");
}

TEST_F(SyncTest, AClientThatHasNotSeenTheCloudCopyCannotOverwriteIt) {
    Boot();
    SetMark("played");
    Reinstall();

    IsOnline = false;
    Boot();
    Platform::Current().IsReachable = true;
    VisitBackground();
    EXPECT_TRUE(Logged().Has("[Balancy] Error saving message"));
    EXPECT_NE(Backend().Stored("Profile", "Data")->Text.find("played"), std::string::npos);
}

// Pauses on a phone often end with the game killed in the background, before any answer has come.
TEST_F(SyncTest, RefusedPushesAfterAnOfflineStartLeaveTheCloudCopyNewer) {
    Boot();
    SetMark("played");
    VisitBackground();
    VisitBackground();
    Reinstall();
    constexpr int version = 3; // Two pauses and the quit.

    for (const bool killed : {false, true, true, true, true}) {
        IsOnline = false;
        Boot();
        Platform::Current().IsReachable = true;
        Backend().Stalls = killed;
        for (int pause = 0; pause < 4; ++pause) {
            VisitBackground();
        }
        if (killed) {
            Kill();
        } else {
            EXPECT_EQ(SaveID(), 0);
            Quit();
        }
    }

    IsOnline = true;
    Boot();
    EXPECT_EQ(CloudVersion(), version);
    EXPECT_EQ(Mark(), "played");
    EXPECT_EQ(SaveID(), version);
}

TEST_F(SyncTest, APushThatTheCloudRefusesDoesNotCount) {
    Boot();
    SetMark("local");
    VisitBackground();
    ASSERT_EQ(SaveID(), 1);
    // Another of the player's devices saves twice.
    Backend().Overwrite("Profile", "Data", {3, Json::Serialize(OtherProfile())});
    for (int pause = 0; pause < 3; ++pause) {
        VisitBackground();
    }
    EXPECT_EQ(SaveID(), 1);
    Reboot();
    EXPECT_EQ(Mark(), "cloud");
}

TEST_F(SyncTest, AQuitWhileTheFirstLoadWaitsLosesNothing) {
    Boot();
    SetMark("played");
    Reinstall();

    Arrange = [&] { Backend().Stalls = true; };
    Launch();
    RunFor(1);
    Quit();

    Arrange = [] {};
    Boot();
    EXPECT_EQ(Mark(), "played");
}

// A push from the fresh profile of a reinstall would raise its SaveID to the cloud's version, so that the cloud copy
// no longer counted as newer.
TEST_F(SyncTest, APauseBeforeTheFirstLoadLeavesTheCloudCopyNewer) {
    Boot();
    SetMark("played");
    Reinstall();

    Arrange = [&] { Mediation().InConsentRegion = true; };
    Launch();
    WaitFor("TestSheet");
    ASSERT_EQ(CloudVersion(), 1);
    VisitBackground();
    Tap("TestSheet/Accept");
    WaitForState(GameStates::Meta);
    EXPECT_EQ(Mark(), "played");
}

TEST_F(SyncTest, APausePushesAtOnceUnlessTheProfileIsBeingReset) {
    Boot();
    EXPECT_EQ(CloudVersion(), 0);
    VisitBackground();
    EXPECT_EQ(CloudVersion(), 1);

    Get<IProfileManager>().GetProfile()->Removed = true;
    VisitBackground();
    EXPECT_EQ(CloudVersion(), 1);
}

// Also when the player sets the device's clock after the start's load.
TEST_F(SyncTest, TheFirstRegularPushComesAfterTenMinutes) {
    for (const std::int64_t shift : {0, -3'600'000, 3'600'000}) {
        SCOPED_TRACE(fmt::format("clock moved by {} ms", shift));
        Kill();
        std::filesystem::remove_all(DataFolder());
        std::filesystem::create_directories(DataFolder());
        Boot();
        GetClock().SetUnixMilliseconds(GetClock().UnixMilliseconds() + shift);
        Time::SetScale(100);
        const double start = Time::Elapsed();
        WaitUntil([&] { return CloudVersion() > 0 || (GetClock().Advance(Time::Delta()), false); }, 1200);
        EXPECT_NEAR(Time::Elapsed() - start, 600, 10);
        Time::SetScale(1);
    }
}

TEST_F(SyncTest, TheMapIsReachedWhenTheBackendFails) {
    Arrange = [&] { Backend().Fails = true; };
    Boot();
    EXPECT_TRUE(Logged().Has("[Sync] Error loading profile from server"));
}

TEST_F(SyncTest, AConflictEndsOnlyWithAConfirmedChoice) {
    Boot();
    SetMark("local");
    Get<SyncManager>().Synchronize(std::nullopt, "7", OtherProfile(12), 1'750'000'000);
    WaitForWindow("SynchroWindow", "sync-choice");
    PressKey(Key::Escape);
    Tap("Server/Keep");
    WaitForWindow("ConfirmWindow");
    PressKey(Key::Escape);
    WaitUntilGone("ConfirmWindow");
    EXPECT_TRUE(Events("synchro_submit").empty());

    Tap("Device/Keep");
    Confirm();
    EXPECT_EQ(Mark(), "local");
    EXPECT_EQ(SaveID(), 12);
    EXPECT_FALSE(Events("synchro_submit").at(0).ContainsKey("sync_service"));

    Get<SyncManager>().Synchronize("service", "8", OtherProfile(20), std::nullopt);
    WaitForWindow("SynchroWindow");
    Tap("Server/Keep");
    Confirm();
    Get<Analytics::IAnalytics>().LogEvent("probe");
    EXPECT_EQ(Events("probe").at(0)["inactive"], "$$set") << "The profile of another player was taken.";
    Reboot();
    EXPECT_EQ(Mark(), "cloud");
}

TEST_F(SyncTest, AProfileOfAnotherVersionSendsThePlayerToTheStore) {
    Boot();
    const auto newer = OtherProfile(3);
    newer->SetCurrentVersion({9, 0});
    Get<SyncManager>().Synchronize("service", "7", newer, std::nullopt);
    WaitForWindow("SynchroWindow");
    Tap("Server/Keep");
    WaitForWindow("SynchroUpdateWindow", "sync-update");
    Tap("SynchroUpdateWindow/Store");
    EXPECT_EQ(OpenedUrls, std::vector<std::string>{"https://tintrove.example/get/android"});
    EXPECT_EQ(Mark(), "");
}

TEST_F(SyncTest, TheParserTakesOnlyTheIdentityOfAProfileFromANewerVersion) {
    Boot();
    const auto parse = [&](const char* data, std::optional<std::int64_t> saveID = {}) {
        return Await(Get<ISyncParser>().Parse(saveID, data));
    };
    // {"UserID":"u","SaveID":4,"Timestamp":12.7,"Timespend":5,"currentversion":"9.0"}, and the like for "0.9".
    const auto newer = parse(
        "eyJVc2VySUQiOiJ1IiwiU2F2ZUlEIjo0LCJUaW1lc3RhbXAiOjEyLjcsIlRpbWVzcGVuZCI6NSwiY3VycmVudHZlcnNpb24iOiI5LjAifQ==");
    EXPECT_EQ(std::tuple(newer->UserID(), newer->SaveID(), newer->Timestamp(), newer->Timespend()),
              std::tuple("u", 5, 12, 0));
    EXPECT_EQ(newer->CurrentVersion(), (Version{9, 0}));
    const auto older = parse(
        "eyJVc2VySUQiOiJ1IiwiU2F2ZUlEIjo0LCJUaW1lc3RhbXAiOjEyLCJUaW1lc3BlbmQiOjUsImN1cnJlbnR2ZXJzaW9uIjoiMC45In0=", 40);
    EXPECT_EQ(std::tuple(older->SaveID(), older->Timespend()), std::tuple(40, 5));

    for (const char* broken : {"", "not base64!", "====", "bnVsbA==", "e30="}) {
        EXPECT_THROW(parse(broken), Error) << broken;
    }
}

} // namespace
