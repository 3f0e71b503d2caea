#include "app/Core.Profile/ProfileManager.h"
#include "economy/Core.Rewards/RewardProfile.h"
#include "engine/core/Sealed.h"
#include "engine/json/JsonValue.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildPaths.h"
#include "engine/text/Label.h"
#include "foundation/Core.Common/BackgroundWriter.h"
#include "foundation/Core.Common/Device.h"
#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "foundation/Core.Json/Json.h"
#include "interfaces/Core.Interface.Analytics/IAnalytics.h"
#include "interfaces/Core.Interface.GameState/GameStates.h"
#include "interfaces/Core.Interface.Profile/StorageProfile.h"
#include "interfaces/Core.Interface.UI/IHUDManager.h"
#include "liveops/Core.Profile.Sync/SyncCheats.h"
#include "liveops/Core.Profile.Sync/SyncManager.h"
#include "meta/Game.Auction/AuctionProfile.h"
#include "meta/Game.Pawnshop/PawnshopProfile.h"
#include "meta/Game.Progression/ProgressionProfile.h"
#include "shop/Core.Purchasing/PurchaseManager.h"
#include "tests/kit/FailingDisk.h"
#include "tests/shop/ShopTest.h"
#include "ui/Core.Localization/LocalizationModule.h"

#include <boost/json.hpp>
#include <sqlite3.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <regex>
#include <set>
#include <thread>

using namespace Core;
using namespace Core::Sync;
using Core::Purchasing::IProductConfig;
using Core::Purchasing::PurchaseManager;
using Core::Purchasing::PurchaseStatus;

namespace {

/// Changes the first `from` in `file` to `to`, which is as long.
void RenameMember(const Engine::Path& file, std::string_view from, std::string_view to) {
    std::string text;
    {
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

/// A disk whose writes of the profile and of the record of pushes, once it is held, wait until it is let go: for a few
/// seconds at most, after which it notes that nobody let it go. The main thread's writes of them it only notes. It
/// never waits for the device itself, so that a push that the frames wait for lands within a frame or two of leaving.
class HeldDisk final : public Engine::FileSystem {
public:
    void Hold() { _held = true; }
    void Release() {
        {
            const std::scoped_lock lock(_mutex);
            _held = false;
        }
        _released.notify_all();
    }
    std::vector<std::string> MainThreadWrites() const {
        const std::scoped_lock lock(_mutex);
        return _mainThreadWrites;
    }
    bool WasStuck() const { return _stuck; }

private:
    bool Flush(int) override { return true; }

    void BeforeStep(std::string_view action, const Engine::Path& path) override {
        const std::string name = path.filename().string();
        if (action != "rename" || !_held || !(name.starts_with(Profile::FILE_NAME) || name.starts_with("Sync.json"))) {
            return;
        }
        std::unique_lock lock(_mutex);
        if (std::this_thread::get_id() == _main) {
            _mainThreadWrites.push_back(name);
        } else if (!_released.wait_for(lock, std::chrono::seconds(3), [this] { return !_held; })) {
            _stuck = true;
        }
    }

    const std::thread::id _main = std::this_thread::get_id();
    mutable std::mutex _mutex;
    std::condition_variable _released;
    std::atomic<bool> _held = false;
    std::atomic<bool> _stuck = false;
    std::vector<std::string> _mainThreadWrites;
};

class SyncTest : public Kit::ShopTest {
public:
    void Configure(Engine::Platform& platform) override {
        ShopTest::Configure(platform);
        platform.Files = _disk;
    }

    std::string Mark() { return Record<StorageProfile>().GetString("mark"); }
    void SetMark(std::string mark) { Record<StorageProfile>().Set("mark", std::move(mark)); }
    /// And waits until the profile with it has been written.
    void SetMarkOnDisk(std::string mark) {
        const std::int64_t saves = Get<ProfileManager>().SaveCount();
        SetMark(std::move(mark));
        WaitUntil([&] { return Get<ProfileManager>().SaveCount() > saves; });
    }
    std::int64_t SaveID() { return Get<IProfileManager>().SaveID(); }
    int CloudVersion() { return Backend().Stored("Profile", "Data").value_or(LiveOps::CloudRecord()).Version; }

    /// A later state of the profile in play, as another of the player's devices pushes it.
    std::shared_ptr<Profile> OtherDevicesCopy(std::int64_t saveID = 0) {
        auto profile = OtherProfile(saveID);
        profile->SetUserSeed(Get<IProfileManager>().UserSeed());
        return profile;
    }
    static std::shared_ptr<Profile> OtherProfile(std::int64_t saveID = 0) {
        auto profile = std::make_shared<Profile>("other");
        profile->Get<StorageProfile>()->Set("mark", std::string("cloud"));
        profile->SetSaveID(saveID);
        return profile;
    }

    /// Pays with money in the stand-in store's sheet.
    void PayFor(const std::string& product) {
        WaitUntil([&] { return Get<PurchaseManager>().GetProduct(product); });
        const Task<Purchasing::PurchaseResult> bought =
            Get<PurchaseManager>().Purchase("bank", *Get<IProductConfig>().GetProduct(product), {});
        WaitFor("TestSheet");
        Tap("TestSheet/Pay");
        ASSERT_EQ(Await(bought).Status, PurchaseStatus::Success);
    }

    void VisitBackground() {
        Application::Current().ReportPaused(true);
        Application::Current().ReportPaused(false);
        Step(3);
    }

    /// A new game whose copy the cloud takes as it quits, then a run offline whose play reaches only the disk.
    void PushThenPlayOffline() {
        StartAfresh();
        Boot();
        SetMark("pushed");
        Quit();
        IsOnline = false;
        Boot();
        SetMark("played offline");
        Quit();
        IsOnline = true;
    }

    /// Starts, plays past the first push's wait, marks the profile and sends a push that the disk holds back.
    void PushWhileTheDiskHolds(std::string mark, int frames) {
        Boot();
        Jump(double(SyncManager::TIMEOUT) / 1000 + 1);
        SetMark(std::move(mark));
        Step(2);
        _disk->Hold();
        Get<SyncManager>().Push();
        Step(frames);
    }

    /// Whose copy, pushed on quit, the cloud takes, but whose answer never comes. `played` changes the profile before.
    void PushAsANewPlayerThenQuit(const std::function<void(Profile&)>& played = {}) {
        StartAfresh();
        Boot();
        SetMark("pushed");
        if (played) {
            played(*Get<IProfileManager>().GetProfile());
        }
        Backend().Stalls = true;
        Quit();
    }

    /// A push that the cloud takes, whose answer is lost, and play after it that reaches the disk; then the record of
    /// pushes is lost with `damage`. `between` runs after the push.
    void PushUnansweredThenLoseTheRecord(const std::function<void(const Engine::Path&)>& damage,
                                         const std::function<void()>& between = {}) {
        Boot();
        SetMark("pushed");
        Backend().Stalls = true;
        VisitBackground();
        ASSERT_EQ(CloudVersion(), 1);
        if (between) {
            between();
        }
        SetMarkOnDisk("played since");
        Kill();
        damage(DataFolder() / "game" / SyncManager::PUSHED_FILE);
    }

    /// A new player's profile is pushed at a pause, whose answer comes if `answered`, and `played` runs before; the
    /// game then quits without another push, and `damage` changes the profile on the disk. Gives the damaged text.
    std::string PushThenDamageTheProfile(bool answered, const std::function<std::string(const std::string&)>& damage,
                                         const std::function<void()>& played = {}) {
        StartAfresh();
        Boot();
        SetMark("pushed");
        if (played) {
            played();
        }
        Backend().Stalls = !answered;
        VisitBackground();
        EXPECT_EQ(CloudVersion(), 1);
        Backend().Fails = true;
        Quit();
        const std::string sound = ReadGameFile("Profile.json");
        const std::string damaged = damage(sound);
        EXPECT_NE(damaged, sound);
        WriteGameFile("Profile.json", damaged);
        return damaged;
    }

    /// Starts where the store cannot be reached, which then says nothing of what it delivered.
    void BootWithoutTheStore() {
        Logged().AllowError("[Purchase] Billing failed to initialize");
        Arrange = [&] { Store().Fails = true; };
        Boot();
        Arrange = [] {};
    }

    /// Devices A and B start on A's first push. B plays (`onB`) and pushes; the cloud is then put back to A's copy, as
    /// it is for A until B's push has reached it. Gives B's copy, and leaves B's game running.
    LiveOps::CloudRecord PushOnBWhileAHasNotSeenIt(const std::function<void()>& onB = {}) {
        Boot();
        VisitBackground();
        const LiveOps::CloudRecord first = *Backend().Stored("Profile", "Data");
        SwitchDevice();
        Boot();
        SetMark("b");
        if (onB) {
            onB();
        }
        VisitBackground();
        const LiveOps::CloudRecord second = *Backend().Stored("Profile", "Data");
        Backend().Overwrite("Profile", "Data", first);
        return second;
    }

    /// Devices A and B play on one cloud copy. B plays (`onB`), and its copy reaches the cloud; A, which has not seen
    /// it, starts and plays (`onA`), and its push on quit is refused. B's copy then takes the place of A's profile at a
    /// start where the store cannot be reached.
    void BeOutpacedByTheOtherDevice(const std::function<void()>& onB, const std::function<void()>& onA) {
        const LiveOps::CloudRecord second = PushOnBWhileAHasNotSeenIt(onB);
        SwitchDevice();
        onA();
        Backend().Overwrite("Profile", "Data", second);
        Quit();
        BootWithoutTheStore();
    }

    void Reinstall() {
        Quit();
        std::filesystem::remove_all(DataFolder() / "game");
    }

    /// A new player on this device, with nothing in the cloud.
    void StartAfresh() {
        Kill();
        std::filesystem::remove_all(DataFolder());
        std::filesystem::create_directories(DataFolder());
    }

    void WriteGameFile(std::string_view name, std::string_view text) {
        std::ofstream(DataFolder() / "game" / name, std::ios::binary | std::ios::trunc) << text;
    }
    std::string ReadGameFile(std::string_view name) {
        std::ifstream file(DataFolder() / "game" / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// Starts offline, and the network comes while the map is shown.
    void BootOffline() {
        IsOnline = false;
        Boot();
        IsOnline = true;
        Platform::Current().IsReachable = true;
    }

    /// A new player on both devices, with nothing in the cloud.
    void StartAfreshOnBothDevices() {
        StartAfresh();
        std::filesystem::remove_all(_otherDevice.GetPath() / "device");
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

    /// Runs a button of the admin page, as a tester would: one of the sync's own, or of `cheats`.
    void RunCheat(std::string_view row, std::string_view label, std::vector<CheatList> cheats = {}) {
        if (cheats.empty()) {
            cheats = Get<SyncCheats>().Cheats();
        }
        for (const auto& list : cheats) {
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

protected:
    std::shared_ptr<HeldDisk> _disk = std::make_shared<HeldDisk>();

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
    const std::string other = Json::Serialize(*OtherDevicesCopy());
    // The quit pushes once more, but its answer never comes: the profile keeps its count.
    const auto markAfter = [&](int lead, std::string text) {
        const int version = int(SaveID()) + lead;
        Arrange = [=, this] { Backend().Overwrite("Profile", "Data", {version, text}); };
        Reboot();
        return Mark();
    };

    ExpectError("Unable to deserialize remote profile data!");
    ExpectError("Path");
    ExpectError("[Sync] The cloud's copy of the profile, version 5, cannot be read");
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

// The push is taken at once; its answer may come, or be lost to a kill, and the run may have loaded the cloud at its
// start or only once the network came.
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
            // The first push waits for the load that the network allows, and then goes on in play.
            if (offline) {
                VisitBackground();
                WaitUntil([&] { return CloudVersion() == 1; });
            }
            const int version = offline ? 2 : 1;
            SetMark("pushed");
            Backend().Stalls = !answered;
            VisitBackground();
            ASSERT_EQ(CloudVersion(), version);
            SetMarkOnDisk("played since");
            Kill();

            IsOnline = true;
            const auto count = [&] {
                return std::pair(
                    Logged().Count("[Sync] Replaced local profile with remote"),
                    Logged().Count(fmt::format(
                        "[Sync] Profiles are up to date. Remote version: {0} | Local version: {0}", version)));
            };
            const auto [replaced, upToDate] = count();
            Boot();
            EXPECT_EQ(Mark(), "played since");
            EXPECT_EQ(SaveID(), version);
            EXPECT_EQ(count(), std::pair(replaced, upToDate + 1));
        }
    }
}

// A push is taken, but its answer is lost; the next run cannot load, and its pushes are refused, on pause and on quit.
TEST_F(SyncTest, RefusedPushesLeaveTheDeviceKnowingItsCopyThatTheCloudTook) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "refused on quit" : "refused on pause");
        PushAsANewPlayerThenQuit();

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
    // Of the profile that pushed them, which is the one in play.
    std::string owner;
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
         [&](const Engine::Path& file, const std::string& own) {
             std::ofstream(file) << fmt::format(R"({{"Digest":"{}","Earlier":["{}", "{}x", 7],"Owner":"{}"}})", own,
                                                std::string(32, 'z'), own.substr(1), owner);
         },
         true},
        {"more digests than are kept",
         [&](const Engine::Path& file, const std::string& own) {
             std::ofstream(file) << fmt::format(R"({{"Digest":"{}","Earlier":[{}],"Owner":"{}"}})", own,
                                                digests(40, fake), owner);
         },
         true},
        {"a folder",
         [](const Engine::Path& file, const std::string&) {
             std::filesystem::remove(file);
             std::filesystem::create_directories(file / "inside");
         },
         false},
        {"its own digest padded to 50 MiB",
         [&](const Engine::Path& file, const std::string& own) {
             std::ofstream(file) << fmt::format(R"({{"Digest":"{}","Earlier":[],"Owner":"{}"}})", own, owner)
                                 << std::string(50 << 20, ' ');
         },
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PushAsANewPlayerThenQuit();
        const Engine::Path file = DataFolder() / "game" / SyncManager::PUSHED_FILE;
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto stored = JsonValue::Parse(text.substr(text.find('{'))).Tree();
        owner = std::string(stored.at("Owner").as_string());
        test.damage(file, std::string(stored.at("Digest").as_string()));

        ExpectError("[Persistent] Sync.json cannot be read, and is kept as Sync.json.bad");
        const int kept = Logged().Count("[Sync] Remote profile is this device's last push");
        Boot();
        EXPECT_TRUE(std::filesystem::exists(file.string() + ".bad"));
        EXPECT_EQ(Logged().Count("[Sync] Remote profile is this device's last push"), kept + int(test.known));
        // Without the digest, the device cannot tell its copy from another's: the player says which to keep.
        if (!test.known) {
            WaitForWindow("SynchroWindow");
            Tap("Device/Keep");
            Confirm();
        }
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
    Backend().Overwrite("Profile", "Data", {2, Json::Serialize(*OtherDevicesCopy())});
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

    BootOffline();
    VisitBackground();
    // The copy that the push's load found is not pulled in under the player, and the next start takes it.
    EXPECT_TRUE(Logged().Has("[Sync] The server holds a newer profile that this device did not push"));
    EXPECT_EQ(Mark(), "");
    VisitBackground();
    EXPECT_NE(Backend().Stored("Profile", "Data")->Text.find("played"), std::string::npos);
    Reboot();
    EXPECT_EQ(Mark(), "played");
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
    Backend().Overwrite("Profile", "Data", {3, Json::Serialize(*OtherDevicesCopy())});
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

// A phone may kill a game in the background without giving it another frame. A change made while the profile was being
// written reaches the disk before the pause returns, also when the pause pushes nothing and so writes nothing itself.
TEST_F(SyncTest, AChangeThatWaitsForTheDiskIsOnItWhenThePauseReturns) {
    enum class Skip { Offline, ChoiceOpen, PushesFull };
    for (const Skip skip : {Skip::Offline, Skip::ChoiceOpen, Skip::PushesFull}) {
        SCOPED_TRACE(skip == Skip::Offline ? "offline" : skip == Skip::ChoiceOpen ? "choice open" : "pushes full");
        StartAfresh();
        Boot();
        if (skip == Skip::ChoiceOpen) {
            Get<SyncManager>().Synchronize("service", "9", OtherProfile(20), std::nullopt);
            WaitForWindow("SynchroWindow");
        } else if (skip == Skip::PushesFull) {
            Backend().Stalls = true;
            for (std::size_t pause = 0; pause < PushRecord::Kept; ++pause) {
                VisitBackground();
            }
        }
        SetMark("under way");
        _disk->Hold();
        Step();
        SetMark("waiting");
        Platform::Current().IsReachable = skip != Skip::Offline;
        const int version = CloudVersion();
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            _disk->Release();
        });
        Application::Current().ReportPaused(true);
        release.join();
        EXPECT_EQ(CloudVersion(), version) << "the pause pushed";
        Backend().Stalls = false;
        Kill();
        EXPECT_FALSE(_disk->WasStuck());

        Boot();
        EXPECT_EQ(Mark(), "waiting");
    }
}

// Nothing changed since the last write, and the pause writes nothing. A pause that pushes writes the profile once.
TEST_F(SyncTest, APauseWritesTheProfileOnlyWhenItChanged) {
    Boot();
    ASSERT_TRUE(Get<ProfileManager>().Flush());
    const std::int64_t saves = Get<ProfileManager>().SaveCount();
    Platform::Current().IsReachable = false;
    Application::Current().ReportPaused(true);
    EXPECT_EQ(Get<ProfileManager>().SaveCount(), saves);
    Application::Current().ReportPaused(false);

    Platform::Current().IsReachable = true;
    ASSERT_TRUE(Get<ProfileManager>().Flush());
    SetMark("pushed");
    Backend().Stalls = true;
    Application::Current().ReportPaused(true);
    EXPECT_EQ(Get<ProfileManager>().SaveCount(), saves + 2);
    ASSERT_EQ(CloudVersion(), 1);
    Kill();
    EXPECT_NE(ReadGameFile("Profile.json").find("pushed"), std::string::npos);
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
        // The pushed copy tells when it was taken: the time played counts up to that moment.
        ASSERT_TRUE(Get<ProfileManager>().Flush());
        const std::int64_t played = Get<IProfileManager>().Timespend();
        WaitUntil([&] { return CloudVersion() > 0 || (GetClock().Advance(Time::Delta()), false); }, 1200);
        const auto pushed = Json::Deserialize<Profile>(Backend().Stored("Profile", "Data")->Text);
        // A save that the disk is still busy with when it falls due holds it back for a few frames, of 0.1 s each.
        EXPECT_GE(pushed->Timespend() - played, 599);
        EXPECT_LE(pushed->Timespend() - played, 660);
        Time::SetScale(1);
    }
}

// A phone's flash can take tens of milliseconds; in play, the frames go on while the writers put the copy and its
// digest on the disk, and the copy leaves only once both are there.
TEST_F(SyncTest, ARegularPushLeavesTheMainThreadFreeWhileTheDiskWorks) {
    PushWhileTheDiskHolds("pushed", 20);
    EXPECT_EQ(CloudVersion(), 0);
    _disk->Release();
    WaitUntil([&] { return CloudVersion() == 1; });
    EXPECT_FALSE(_disk->WasStuck()) << "the main thread waited for the disk";
    EXPECT_EQ(_disk->MainThreadWrites(), std::vector<std::string>{});

    const LiveOps::CloudRecord cloud = *Backend().Stored("Profile", "Data");
    EXPECT_NE(cloud.Text.find("pushed"), std::string::npos);
    Kill();
    std::ifstream in(DataFolder() / "game" / SyncManager::PUSHED_FILE);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(Md5Hex(cloud.Text)), std::string::npos);
    // Whether or not its answer came before the kill, the copy is known as this device's own.
    Boot();
    EXPECT_EQ(Mark(), "pushed");
    EXPECT_TRUE(Logged().Has("[Sync] Profiles are up to date. Remote version: 1 | Local version: 1"));
}

// A regular push waits for the disk; a pause meanwhile pushes what was played since, at once. The regular push's
// older copy then never follows the pause's over it.
TEST_F(SyncTest, ARegularPushThatWaitedForTheDiskNeverFollowsAPausesNewerOne) {
    PushWhileTheDiskHolds("regular", 5);
    ASSERT_EQ(CloudVersion(), 0);
    SetMark("paused");
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        _disk->Release();
    });
    VisitBackground();
    release.join();
    RunFor(2);
    EXPECT_FALSE(_disk->WasStuck());
    ASSERT_GE(CloudVersion(), 1);
    EXPECT_NE(Backend().Stored("Profile", "Data")->Text.find("paused"), std::string::npos);
    Kill();
    Boot();
    EXPECT_EQ(Mark(), "paused");
    EXPECT_NE(Backend().Stored("Profile", "Data")->Text.find("paused"), std::string::npos);
}

// The record of pushes is written on a thread while the frames go on, except as the game leaves the screen, when the
// main thread writes it at once. A write that was still waiting its turn then must not put its older text back over
// the one that holds the push that has just left.
TEST_F(SyncTest, AWriteOfTheRecordThatWaitedItsTurnLeavesALaterOneInPlace) {
    Boot();
    const auto writer = std::make_shared<BackgroundWriter>("Sync.json.probe");
    _disk->Hold();
    writer->Write("first").Forget();
    writer->Write("waited").Forget();
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        _disk->Release();
    });
    EXPECT_TRUE(writer->WriteNow("left the screen"));
    release.join();
    Step(5);
    writer->Join();
    EXPECT_FALSE(_disk->WasStuck());
    EXPECT_EQ(Persistence::Load("Sync.json.probe").value_or(""), "left the screen");
}

// Regular pushes, as every ten minutes or at a social login, while the cloud is slow to answer: none leaves before the
// one ahead of it has been answered, and one asked for meanwhile follows it, with what was played by then.
TEST_F(SyncTest, OneRegularPushIsInFlightAtATime) {
    Boot();
    Jump(double(SyncManager::TIMEOUT) / 1000 + 1);
    SetMark("first");
    Backend().Stalls = true;
    Get<SyncManager>().Push();
    WaitUntil([&] { return CloudVersion() == 1; });
    for (const char* mark : {"second", "third"}) {
        SetMark(mark);
        Get<SyncManager>().ForcePush();
        RunFor(1);
        EXPECT_EQ(CloudVersion(), 1) << "a push left while the one before it waited for its answer";
    }
    Backend().Stalls = false;
    WaitUntil([&] { return CloudVersion() == 2; });
    RunFor(1);
    EXPECT_EQ(CloudVersion(), 2);
    EXPECT_NE(Backend().Stored("Profile", "Data")->Text.find("third"), std::string::npos);
    EXPECT_EQ(SaveID(), 2);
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
    // The kept profile goes to the cloud, numbered on from the server's copy.
    WaitUntil([&] { return CloudVersion() == 1; });
    EXPECT_NE(Backend().Stored("Profile", "Data")->Text.find(R"("SaveID":13)"), std::string::npos);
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

// The cloud holds this device's last push, whose answer was lost. Then the profile on the disk is damaged, and the new
// game that takes its place is played offline, for longer than the cloud's copy was.
TEST_F(SyncTest, ANewGameInPlaceOfADamagedProfileGetsTheCloudsCopyBack) {
    Logged().AllowError("");
    for (const bool halved : {true, false}) {
        SCOPED_TRACE(halved ? "cut in half" : "random bytes");
        std::string seed;
        const std::string damage = PushThenDamageTheProfile(
            false,
            [&](const std::string& sound) {
                if (halved) {
                    return sound.substr(0, sound.size() / 2);
                }
                std::string bytes;
                for (int byte = 0; byte < 2000; ++byte) {
                    bytes.push_back(char(Random::Shared().Bits()));
                }
                return bytes;
            },
            [&] {
                Get<IProfileManager>().GetProfile()->SetTimespend(833);
                seed = Get<IProfileManager>().UserSeed();
            });
        BootOffline();
        ASSERT_EQ(CloudVersion(), 1);
        ASSERT_EQ(Mark(), "");
        SetMark("new game");
        Get<IProfileManager>().GetProfile()->SetTimespend(15 * 60 + 833);
        Quit();

        Boot();
        EXPECT_EQ(Mark(), "pushed");
        EXPECT_EQ(Get<IProfileManager>().UserSeed(), seed);
        EXPECT_EQ(SaveID(), 1);
        EXPECT_EQ(ReadGameFile("Profile.json.bad"), damage);
        VisitBackground();
        EXPECT_NE(Backend().Stored("Profile", "Data")->Text.find("pushed"), std::string::npos);
    }
}

// The record of pushes that the previous release wrote names no profile. It still tells the player's own copy from the
// profile that release played, and not from a new game that this release made in place of a damaged one.
// The copy in the cloud was pushed by this release, or by the earlier one, which numbered no push: only the copy's seed
// then tells it from a new game played for longer.
TEST_F(SyncTest, ARecordOfPushesThatNamesNoProfileIsTheEarlierReleasesProfiles) {
    Logged().AllowError("");
    enum class Since { Played, Damaged, DamagedUnderTheEarlierRelease };
    for (const bool numbered : {true, false}) {
        for (const Since since : {Since::Played, Since::Damaged, Since::DamagedUnderTheEarlierRelease}) {
            SCOPED_TRACE(fmt::format("{}, pushed by {}",
                                     since == Since::Played ? "the profile of the earlier release"
                                     : since == Since::Damaged
                                         ? "a new game in place of a damaged profile"
                                         : "a new game that the earlier release made in place of a damaged one",
                                     numbered ? "this release" : "the earlier release"));
            PushAsANewPlayerThenQuit([](Profile& profile) { profile.SetInstallVersion(Version{1, 0, 0}); });
            const std::string record = ReadGameFile("Sync.json");
            const boost::json::object stored =
                boost::json::parse(Unseal(record.substr(record.find('{'))).Text).as_object();
            const auto unnamedOf = [](std::string_view digest) {
                return fmt::format(R"({{"Digest":"{}","Earlier":[]}})", digest);
            };
            std::string unnamed = unnamedOf(std::string_view(stored.at("Digest").as_string()));
            WriteGameFile("Sync.json", unnamed);
            if (since != Since::Played) {
                WriteGameFile("Profile.json", "{\"UserSeed\":");
            }
            BootOffline();
            ASSERT_EQ(CloudVersion(), 1);
            if (!numbered) {
                const LiveOps::CloudRecord pushed = *Backend().Stored("Profile", "Data");
                boost::json::value copy = boost::json::parse(pushed.Text);
                copy.at("Records").at("StorageProfile").at("Storage").as_object().erase(PushRecord::NumberKey);
                const std::string unnumbered = boost::json::serialize(copy);
                Backend().Overwrite("Profile", "Data", {pushed.Version, unnumbered});
                unnamed = unnamedOf(Md5Hex(unnumbered));
            }
            SetMark("played since");
            // Longer than the copy: time played does not tell the new game from the profile that was pushed.
            Get<IProfileManager>().GetProfile()->SetTimespend(Get<IProfileManager>().Timespend() + 600);
            if (since == Since::DamagedUnderTheEarlierRelease) {
                Get<IProfileManager>().GetProfile()->SetInstallVersion(Version{1, 0, 0});
            }
            Quit();
            WriteGameFile("Sync.json", unnamed);

            Boot();
            if (since != Since::Played) {
                // The new game, played here, is no later state of the copy, nor the copy of it: the player chooses.
                EXPECT_EQ(Mark(), "played since");
                WaitForWindow("SynchroWindow");
                Tap("Server/Keep");
                Confirm();
            }
            EXPECT_EQ(Mark(), since == Since::Played ? "played since" : "pushed");
            EXPECT_EQ(SaveID(), 1);
        }
    }
}

// This device's push is taken, its answer is lost, and the player plays on and pays. Then the record of pushes is lost:
// the cloud's copy of the profile, newer by its count, may as well be another device's, and the player chooses.
TEST_F(SyncTest, WithoutItsRecordOfPushesTheDeviceHasThePlayerChooseBetweenItsCopyAndTheClouds) {
    Logged().AllowError("");
    const std::string chest = "example.tintrove.bundle_hunter";
    struct Damage {
        std::string name;
        std::function<void(const Engine::Path&)> apply;
    };
    const std::vector<Damage> damages{
        {"missing", [](const Engine::Path& file) { std::filesystem::remove(file); }},
        {"cut short", [](const Engine::Path& file) { std::filesystem::resize_file(file, 20); }},
        {"blank", [](const Engine::Path& file) { std::ofstream(file, std::ios::trunc) << " "; }},
        {"a folder",
         [](const Engine::Path& file) {
             std::filesystem::remove(file);
             std::filesystem::create_directories(file / "inside");
         }},
    };
    for (const bool keepDevice : {true, false}) {
        for (const Damage& damage : damages) {
            SCOPED_TRACE(fmt::format("{}, the {} kept", damage.name, keepDevice ? "device's" : "server's"));
            StartAfresh();
            ASSERT_NO_FATAL_FAILURE(PushUnansweredThenLoseTheRecord(damage.apply, [&] { PayFor(chest); }));

            Boot();
            EXPECT_EQ(Mark(), "played since");
            WaitForWindow("SynchroWindow");
            // Nothing goes over the cloud's copy before the choice.
            VisitBackground();
            EXPECT_EQ(CloudVersion(), 1);
            Tap(keepDevice ? "Device/Keep" : "Server/Keep");
            Confirm();
            EXPECT_EQ(Mark(), keepDevice ? "played since" : "pushed");
            EXPECT_EQ(Payments(), 1);
            if (keepDevice) {
                WaitUntil([&] { return CloudVersion() == 2; });
                EXPECT_NE(Backend().Stored("Profile", "Data")->Text.find("played since"), std::string::npos);
            }
            // The choice holds at the next start, and asks nothing more.
            Reboot();
            RunFor(1);
            EXPECT_FALSE(TryFind("SynchroWindow"));
            EXPECT_EQ(Mark(), keepDevice ? "played since" : "pushed");
            EXPECT_EQ(Payments(), 1);
        }
    }
}

// A record of pushes that still reads after a byte of a member's name changed, without that member, is no record of
// what this device pushed: the player chooses, rather than losing what was played offline to the cloud's copy.
TEST_F(SyncTest, ARecordOfPushesThatChangedOnTheDiskLeavesThePlayerToChoose) {
    ExpectError("[Persistent] Sync.json cannot be read, and is kept as Sync.json.bad");
    PushThenPlayOffline();
    const Engine::Path file = DataFolder() / "game" / SyncManager::PUSHED_FILE;
    RenameMember(file, R"("Digest")", R"("Digesu")");
    const std::string damaged = ReadGameFile(SyncManager::PUSHED_FILE);

    Boot();
    EXPECT_EQ(ReadGameFile("Sync.json.bad"), damaged);
    EXPECT_EQ(CloudVersion(), 1);
    WaitForWindow("SynchroWindow");
    EXPECT_EQ(Mark(), "played offline");
    Tap("Device/Keep");
    Confirm();
    EXPECT_EQ(Mark(), "played offline");
    EXPECT_EQ(Logged().Count("[Persistent] Sync.json cannot be read"), 1);
}

/// The same game, for a new player whom the map's first lesson greets at every start until he plays.
class SyncLessonTest : public SyncTest {
protected:
    bool WithTutorials() const override { return true; }

    /// The key of what the lesson says; empty while it says nothing.
    static std::string Hint() {
        const Entity* words = TryFind("HoleTextWindow/Words");
        return words ? words->GetComponent<Localization::LocalizationModule>()->Key() : "";
    }

    /// With the choice up, nothing of the lesson shows for a while; then `kept` ("Device" or "Server") is kept.
    void KeepBesideTheLesson(const std::string& kept) {
        WaitForWindow("SynchroWindow");
        for (int frame = 0; frame < 90; ++frame) {
            Step();
            ASSERT_FALSE(TryFind("HoleTextWindow") || TryFind("TapHand")) << "frame " << frame;
        }
        Tap(kept + "/Keep");
        Confirm();
    }

    /// The welcome, from its first words to the first level.
    void FollowTheWelcome() {
        WaitUntil([] { return Hint() == "tutorial.welcome.01"; });
        WaitForInput();
        Tap("HoleTextWindow/Words");
        WaitUntil([] { return Hint() == "tutorial.welcome.02" && TryFind("TapHand"); });
        WaitForInput();
        Tap("TapHand");
        WaitForState(GameStates::Core);
    }
};

// The choice between two saves that waits at the start comes before the lesson: no veil, hand or hint over the window
// while it is up, either copy can be kept, and the lesson greets the player once it has closed.
TEST_F(SyncLessonTest, TheTwoSavesWindowAtStartLetsThePlayerKeepEitherCopyBeforeTheFirstLesson) {
    ExpectError("[Persistent] Sync.json cannot be read, and is kept as Sync.json.bad");
    for (const std::string kept : {"Device", "Server"}) {
        SCOPED_TRACE(kept);
        PushThenPlayOffline();
        RenameMember(DataFolder() / "game" / SyncManager::PUSHED_FILE, R"("Digest")", R"("Digesu")");

        Boot();
        ASSERT_NO_FATAL_FAILURE(KeepBesideTheLesson(kept));
        EXPECT_EQ(Mark(), kept == "Device" ? "played offline" : "pushed");
        FollowTheWelcome();
        Quit();
    }
}

// A choice that comes before the lesson speaks, or while it does, takes the screen until it is made: no words, hand or
// highlight of the lesson over it, and either copy can be kept; the lesson then goes on from its welcome.
TEST_F(SyncLessonTest, AChoiceThatComesBeforeOrDuringTheFirstLessonTakesTheScreenUntilMade) {
    for (const bool lessonFirst : {false, true}) {
        for (const std::string kept : {"Device", "Server"}) {
            SCOPED_TRACE(fmt::format("{}, {} first", kept, lessonFirst ? "the lesson" : "the choice"));
            StartAfresh();
            Launch();
            // The map's interface comes in after the state has begun, and the lesson waits for it.
            WaitUntil([&] { return CurrentState() == GameStates::Meta; });
            if (lessonFirst) {
                WaitUntil([] { return Hint() == "tutorial.welcome.01"; });
            } else {
                ASSERT_FALSE(Get<UI::IHUDManager>().IsShown());
            }
            SetMark("local");
            Get<SyncManager>().Synchronize(std::nullopt, "7", OtherProfile(12), 1'750'000'000);
            ASSERT_NO_FATAL_FAILURE(KeepBesideTheLesson(kept));
            EXPECT_EQ(Mark(), kept == "Device" ? "local" : "cloud");
            FollowTheWelcome();
            Quit();
        }
    }
}

// A record of pushes that is whole but another profile's, such as one that a backup put back beside this profile, says
// nothing of this profile's pushes: the newer copy of it in the cloud may be its own lost push, and the player chooses.
TEST_F(SyncTest, ARecordOfAnotherProfilesPushesLeavesThePlayerToChoose) {
    ASSERT_NO_FATAL_FAILURE(PushUnansweredThenLoseTheRecord([](const Engine::Path& file) {
        std::ofstream(file, std::ios::trunc)
            << fmt::format(R"({{"Digest":"{}","Earlier":[],"Owner":"1234"}})", std::string(32, 'b'));
    }));

    Boot();
    EXPECT_EQ(Mark(), "played since");
    WaitForWindow("SynchroWindow");
    Tap("Device/Keep");
    Confirm();
    WaitUntil([&] { return CloudVersion() == 2; });
    EXPECT_NE(Backend().Stored("Profile", "Data")->Text.find("played since"), std::string::npos);
}

// The player resets the game on their other device, which deletes the cloud's copy, and the new game there pushes.
// This device's play, which the reset took out of the cloud, then meets a newer copy of another game: neither is a
// later state of the other, so the player chooses, on either device and whichever way, whether or not this device kept
// a record of its pushes, and whether the start or a load in play finds the copy.
TEST_F(SyncTest, ANewerCopyOfAnotherGameNeverReplacesPlayFromTheDiskUnasked) {
    struct Case {
        std::string name;
        bool withoutRecord;
        bool offline;
    };
    for (const Case& meeting : {Case{"at the start", false, false}, Case{"without a record of pushes", true, false},
                                Case{"in play", false, true}}) {
        SCOPED_TRACE(meeting.name);
        StartAfreshOnBothDevices();
        Boot();
        SetMark("a");
        Quit();
        SwitchDevice();
        Boot();
        ASSERT_EQ(Mark(), "a");
        RunCheat("Profile", "Reset", Get<ProfileManager>().Cheats());
        WaitUntil([] { return Application::Current().IsQuitRequested(); });
        Quit();
        Boot();
        ASSERT_EQ(Mark(), "");
        SetMark("b");
        VisitBackground();
        const int reset = CloudVersion();
        ASSERT_GT(reset, 0);
        Kill();

        SwitchDevice();
        if (meeting.withoutRecord) {
            std::filesystem::remove(DataFolder() / "game" / SyncManager::PUSHED_FILE);
        }
        if (meeting.offline) {
            BootOffline();
            VisitBackground();
        } else {
            Boot();
        }
        EXPECT_EQ(Mark(), "a");
        WaitForWindow("SynchroWindow");
        VisitBackground();
        EXPECT_EQ(CloudVersion(), reset);
        Tap("Device/Keep");
        Confirm();
        EXPECT_EQ(Mark(), "a");
        WaitUntil([&] { return CloudVersion() == reset + 1; });
        Reboot();
        RunFor(1);
        EXPECT_FALSE(TryFind("SynchroWindow"));
        EXPECT_EQ(Mark(), "a");
        Quit();

        // The new game's device meets this one's copy in turn, and its player takes it.
        SwitchDevice();
        Boot();
        WaitForWindow("SynchroWindow");
        EXPECT_EQ(Mark(), "b");
        Tap("Server/Keep");
        Confirm();
        EXPECT_EQ(Mark(), "a");
        Reboot();
        RunFor(1);
        EXPECT_FALSE(TryFind("SynchroWindow"));
        EXPECT_EQ(Mark(), "a");
    }
}

// The same, where the run starts offline: its first push loads first, and the choice comes in play.
TEST_F(SyncTest, AChoiceThatALoadInPlayMeetsIsAskedThere) {
    ASSERT_NO_FATAL_FAILURE(
        PushUnansweredThenLoseTheRecord([](const Engine::Path& file) { std::filesystem::remove(file); }));

    BootOffline();
    VisitBackground();
    WaitForWindow("SynchroWindow");
    EXPECT_EQ(Mark(), "played since");
    VisitBackground();
    EXPECT_EQ(CloudVersion(), 1);
    Tap("Device/Keep");
    Confirm();
    WaitUntil([&] { return CloudVersion() == 2; });
    EXPECT_NE(Backend().Stored("Profile", "Data")->Text.find("played since"), std::string::npos);
}

// The first release kept no record of its pushes. Its profile meets a copy of itself in the cloud: one as new as it is
// kept, and one newer is the player's to choose, since that release's own last push may be it.
TEST_F(SyncTest, AProfileFromTheFirstReleaseAsksBeforeANewerCloudCopyOfItself) {
    const Engine::Path saves = Engine::Path(BuildPaths::Tests) / "data" / "saves-1.0.0";
    std::ifstream in(saves / "Profile.json", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    boost::json::object cloud = boost::json::parse(text.substr(text.find('{'))).as_object();
    cloud["Timespend"] = 500;
    const std::string copy = boost::json::serialize(cloud);
    for (const int version : {0, 3}) {
        SCOPED_TRACE(fmt::format("cloud version {}", version));
        StartAfresh();
        std::filesystem::create_directories(DataFolder() / "game");
        for (const auto& file : std::filesystem::directory_iterator(saves)) {
            const bool isGames = file.path().filename() != "Preferences.json";
            std::filesystem::copy_file(file.path(),
                                       (isGames ? DataFolder() / "game" : DataFolder()) / file.path().filename());
        }
        Arrange = [&] { Backend().Overwrite("Profile", "Data", {version, copy}); };
        Boot();
        Arrange = [] {};
        EXPECT_EQ(Get<IProfileManager>().UserSeed(), "7498654716478686151");
        if (version == 0) {
            RunFor(1);
            EXPECT_FALSE(TryFind("SynchroWindow"));
            EXPECT_LT(Get<IProfileManager>().GetProfile()->Timespend(), 500);
            continue;
        }
        EXPECT_LT(Get<IProfileManager>().GetProfile()->Timespend(), 500);
        WaitForWindow("SynchroWindow");
        Tap("Server/Keep");
        Confirm();
        // The cloud's copy, and the second or so in which the map is entered again on it.
        EXPECT_THAT(Get<IProfileManager>().GetProfile()->Timespend(),
                    testing::AllOf(testing::Ge(500), testing::Lt(505)));
        EXPECT_EQ(SaveID(), version);
    }
}

// A push is taken, and its answer is lost on quit. Then each of many runs starts offline, comes online, pushes, and is
// killed before any answer comes.
TEST_F(SyncTest, RunsWhoseAnswersNeverComeCostNothingPlayed) {
    Boot();
    SetMark("pushed");
    Backend().Stalls = true;
    Quit();

    for (int run = 0; run < 17; ++run) {
        BootOffline();
        // Each run's play is on the disk before its end, so that only the sync can lose it.
        SetMarkOnDisk(fmt::format("run {}", run));
        Backend().Stalls = true;
        VisitBackground();
        Kill();
    }
    Boot();
    EXPECT_EQ(Mark(), "run 16");
    EXPECT_EQ(SaveID(), 1);
    VisitBackground();
    EXPECT_EQ(CloudVersion(), 2);
    EXPECT_NE(Backend().Stored("Profile", "Data")->Text.find("run 16"), std::string::npos);
}

// A push is taken, and its answer never comes. Then the network only seems to be there: the pushes of many pauses in
// the same run neither arrive nor are answered, and the game is killed.
TEST_F(SyncTest, PausesWhosePushesAreNeverAnsweredCostNothingPlayed) {
    Boot();
    SetMark("pushed");
    Backend().Stalls = true;
    VisitBackground();
    ASSERT_EQ(CloudVersion(), 1);
    Backend().Fails = true;
    for (int pause = 0; pause < 20; ++pause) {
        SetMark(fmt::format("pause {}", pause));
        VisitBackground();
    }
    SetMarkOnDisk("played since");
    Kill();

    Boot();
    EXPECT_EQ(Mark(), "played since");
    EXPECT_EQ(SaveID(), 1);
}

// The cloud takes the push, but the answer is an error: the copy that it holds is still known as this device's own.
TEST_F(SyncTest, OnlyARefusalForgetsAPush) {
    Boot();
    SetMark("pushed");
    Backend().TimesOut = true;
    VisitBackground();
    ASSERT_EQ(CloudVersion(), 1);
    ASSERT_EQ(SaveID(), 0);
    SetMarkOnDisk("played since");
    Kill();

    Boot();
    EXPECT_EQ(Mark(), "played since");
    EXPECT_EQ(SaveID(), 1);
}

// The player chooses the server's copy over the device's, where a purchase has just been paid for.
TEST_F(SyncTest, APaidPurchaseComesAlongWhenThePlayerTakesTheServersCopy) {
    const std::string chest = "example.tintrove.bundle_hunter";
    Boot();
    ASSERT_NO_FATAL_FAILURE(PayFor(chest));

    Get<SyncManager>().Synchronize("service", "9", OtherProfile(20), std::nullopt);
    WaitForWindow("SynchroWindow");
    Tap("Server/Keep");
    Confirm();
    EXPECT_EQ(Mark(), "cloud");
    EXPECT_EQ(Payments(), 1);
    Reboot();
    EXPECT_EQ(Payments(), 1);
}

// The cloud's copy, which the player's other device pushed, holds a purchase paid for there, and the player keeps this
// device's profile over it: the purchase comes along, at once and once, and goes to the cloud with the profile.
TEST_F(SyncTest, KeepingThisDevicesProfileKeepsWhatWasPaidForOnTheOther) {
    const std::string chest = "example.tintrove.bundle_hunter";
    Boot();
    SetMark("local");
    const int gems = Amount("Gem");
    const auto cloud = OtherProfile(12);
    cloud->Get<Purchasing::PaymentProfile>()->AddProduct(*Get<IProductConfig>().GetProduct(chest),
                                                         TimeMachine::NowUnixMilliseconds(), "paid elsewhere");
    Get<SyncManager>().Synchronize("service", "9", cloud, std::nullopt);
    WaitForWindow("SynchroWindow");
    Tap("Device/Keep");
    Confirm();
    WaitFor("RewardScreen");
    EXPECT_EQ(Find<Label>("RewardScreen/Title").Text(), "Thank you!");
    Collect();
    EXPECT_EQ(std::tuple(Mark(), Payments(), Amount("Gem")), std::tuple("local", 1, gems + 600));
    WaitUntil([&] { return CloudVersion() == 1; });
    EXPECT_NE(Backend().Stored("Profile", "Data")->Text.find("paid elsewhere"), std::string::npos);
    Reboot();
    RunFor(2);
    EXPECT_FALSE(TryFind("RewardScreen"));
    EXPECT_EQ(std::tuple(Mark(), Payments(), Amount("Gem")), std::tuple("local", 1, gems + 600));
}

// A record of the profile, or a value within one, is of a kind that the game does not know, while the cloud holds this
// device's last push of it: what was lost is named, the file kept aside, and the cloud's copy, which holds it whole,
// takes the profile's place.
TEST_F(SyncTest, AProfileThatLostARecordGivesWayToTheCloudsCopyOfItself) {
    Logged().AllowError("");
    struct Damage {
        const char* sound;
        const char* damaged;
        const char* named;
    };
    // A record of no kind that the game knows, and one within a record's list: either loses what it held. So do a
    // record filed under a name that no feature looks for and a value whose name the game does not know.
    const Damage damages[] = {
        {R"("__type":"ItemProfile")", R"("__type":"ItemProfilf")", R"(Its records "ItemProfile" are)"},
        {R"("__type":"ProgressionGroupRecord","GroupId":"main")",
         R"("__type":"ProgressionGroupRecorf","GroupId":"main")", R"(Its records "ProgressionProfile.Groups[)"},
        {R"("ItemProfile":\{)", R"("ItemProfilf":{)", R"(The game does not take what it holds at "ItemProfilf".)"},
        {R"("Consumables")", R"("Consumablez")", R"(does not take what it holds at "ItemProfile.Consumablez".)"},
    };
    const auto nextLevel = [&] { return Record<Game::Progression::ProgressionProfile>().GetGroup("main")->LevelId(); };
    for (const Damage& damage : damages) {
        for (const bool answered : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, {}", damage.damaged, answered ? "the push answered" : "its answer lost"));
            int coins = 0;
            const std::string damaged = PushThenDamageTheProfile(
                answered,
                [&](const std::string& sound) {
                    return std::regex_replace(sound, std::regex(damage.sound), damage.damaged,
                                              std::regex_constants::format_first_only);
                },
                [&] {
                    Record<Game::Progression::ProgressionProfile>().GetGroup("main")->UpdateLevelID(4);
                    coins = Amount("Coin");
                    EXPECT_GT(coins, 0);
                });

            Boot();
            EXPECT_TRUE(Logged().Has(damage.named));
            EXPECT_EQ(ReadGameFile("Profile.json.bad"), damaged);
            EXPECT_EQ(std::tuple(Mark(), Amount("Coin"), nextLevel()), std::tuple(std::string("pushed"), coins, 4));
            Quit();
            Boot();
            EXPECT_EQ(std::tuple(Mark(), Amount("Coin"), nextLevel()), std::tuple(std::string("pushed"), coins, 4));
        }
    }
}

// A profile that comes back as it was written plays whatever a later release added to it: a record of a kind that this
// release does not know is dropped and named. One that changed on the disk, or that carries no digest and does not come
// back whole when it is written again, gives way to the cloud's copy of itself.
TEST_F(SyncTest, OnlyAProfileThatDidNotComeBackAsItWasWrittenGivesWayToTheCloudsCopy) {
    Logged().AllowError("");
    const auto replace = [](std::string_view from, std::string_view to) {
        return [from = std::string(from), to = std::string(to)](std::string_view text) {
            std::string edited(text);
            const std::size_t at = edited.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            return at == std::string::npos ? edited : edited.replace(at, from.size(), to);
        };
    };
    using Edit = std::function<std::string(std::string_view)>;
    const Edit laterRecord = replace(R"("Records":{)", R"("Records":{"LaterProfile":{"__type":"LaterProfile","N":3},)");
    // As a later release writes it, digest and all; or as a file of an earlier release, which has none.
    const auto written = [](Edit edit) {
        return [=](std::string_view text) { return Sealed(edit(Unseal(text).Text)); };
    };
    const auto unsealed = [](Edit edit) { return [=](std::string_view text) { return edit(Unseal(text).Text); }; };
    struct Case {
        const char* name;
        Edit edit;
        bool plays;
        const char* named;
    };
    const Case cases[] = {
        {"a later release's record", written(laterRecord), true, R"(Its records "LaterProfile" are of no kind)"},
        {"a later release's member", written(replace(R"("Consumables")", R"("Later":[1],"Consumables")")), true, ""},
        {"a record added on the disk", laterRecord, false, R"(Its records "LaterProfile" are of no kind)"},
        {"a damaged kind", replace(R"("__type":"ItemProfile")", R"("__type":"ItemProfilf")"), false,
         R"(Its records "ItemProfile" are of no kind)"},
        {"a renamed record", replace(R"("ItemProfile":{)", R"("ItemProfilf":{)"), false, R"(at "ItemProfilf")"},
        {"a digit of an amount", replace(R"("SaveID":1)", R"("SaveID":3)"), false, "digest does not match"},
        {"an earlier release's file with a record of no known kind", unsealed(laterRecord), false,
         R"(Its records "LaterProfile" are of no kind)"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        StartAfresh();
        Boot();
        SetMark("pushed");
        VisitBackground();
        ASSERT_EQ(CloudVersion(), 1);
        SetMark("played since");
        Backend().Fails = true;
        Quit();
        const std::string damaged = test.edit(WithoutByteOrderMark(ReadGameFile("Profile.json")));
        WriteGameFile("Profile.json", damaged);

        const std::string_view aside = "[Persistent] Profile.json cannot be read";
        const int named = Logged().Count(test.named);
        const int kept = Logged().Count(aside);
        Boot();
        EXPECT_EQ(Mark(), test.plays ? "played since" : "pushed");
        if (*test.named) {
            EXPECT_EQ(Logged().Count(test.named), named + 1);
        }
        EXPECT_EQ(Logged().Count(aside), kept + int(!test.plays));
        if (test.plays) {
            if (*test.named) {
                EXPECT_TRUE(Logged().Has(test.named, LogLevel::Warning));
            }
            EXPECT_FALSE(std::filesystem::exists(DataFolder() / "game" / "Profile.json.bad"));
        } else {
            EXPECT_EQ(ReadGameFile("Profile.json.bad"), damaged);
        }
        Quit();
        Boot();
        EXPECT_EQ(Mark(), test.plays ? "played since" : "pushed");
        EXPECT_THAT(ReadGameFile("Profile.json"), testing::Not(testing::HasSubstr("LaterProfile")));
    }
}

// The player takes the server's copy: the screen shows that profile at once, and the purchase that came along with it
// says its thanks on the map.
TEST_F(SyncTest, TheServersCopyThatThePlayerTakesIsShownAtOnce) {
    const auto shown = [&](std::string_view counter) {
        std::string text = Find<Label>(fmt::format("MetaHUD/{}/Value", counter)).Text();
        std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
        return text;
    };
    Boot();
    ASSERT_NO_FATAL_FAILURE(PayFor("example.tintrove.bundle_hunter"));
    const int coins = Amount("Coin");
    Get<SyncManager>().Synchronize("service", "9", OtherProfile(20), std::nullopt);
    WaitForWindow("SynchroWindow");
    Tap("Server/Keep");
    Confirm();
    ASSERT_NE(Amount("Coin"), coins);
    WaitFor("RewardScreen");
    EXPECT_EQ(Find<Label>("RewardScreen/Title").Text(), "Thank you!");
    EXPECT_EQ(shown("CoinWidget"), std::to_string(Amount("Coin")));
    Collect();
    // Once the gains have flown to the counters.
    RunFor(3);
    EXPECT_EQ(shown("CoinWidget"), std::to_string(Amount("Coin")));
    EXPECT_EQ(shown("GemWidget"), std::to_string(Amount("Gem")));
}

// A and B play on the same cloud copy. A buys, B saves first, and A's push is refused: the cloud's copy, B's, replaces
// A's profile at A's next start, and the purchase comes with it.
TEST_F(SyncTest, APaidPurchaseSurvivesTheCloudsCopyReplacingTheProfile) {
    int gems = 0;
    int coins = 0;
    BeOutpacedByTheOtherDevice(
        [&] {
            gems = Amount("Gem");
            coins = Amount("Coin");
        },
        [&] {
            Boot();
            ASSERT_NO_FATAL_FAILURE(PayFor("example.tintrove.bundle_hunter"));
        });
    EXPECT_EQ(Mark(), "b");
    // Shown as the purchase that it is.
    WaitFor("RewardScreen");
    EXPECT_EQ(Find<Label>("RewardScreen/Title").Text(), "Thank you!");
    Collect();
    EXPECT_EQ(std::pair(Amount("Gem"), Amount("Coin")), std::pair(gems + 600, coins + 6000));
    EXPECT_EQ(Payments(), 1);
    // Neither a restart nor the next replacement grants it again.
    Reboot();
    EXPECT_FALSE(TryFind("RewardScreen"));
    SwitchDevice();
    Boot();
    SwitchDevice();
    Boot();
    RunFor(2);
    EXPECT_FALSE(TryFind("RewardScreen"));
    EXPECT_EQ(std::pair(Amount("Gem"), Amount("Coin")), std::pair(gems + 600, coins + 6000));
    EXPECT_EQ(Payments(), 1);
}

// The choice is opened after the run's load has answered, as another service may ask it: no pause pushes either copy
// over the other until the player has chosen, nor does a push that was waiting for the disk as it opened.
TEST_F(SyncTest, NothingIsPushedWhileTheChoiceIsOpen) {
    for (const bool waiting : {false, true}) {
        SCOPED_TRACE(waiting ? "a push waits for the disk" : "a pause");
        StartAfresh();
        Boot();
        Jump(double(SyncManager::TIMEOUT) / 1000 + 1);
        SetMark("local");
        if (waiting) {
            _disk->Hold();
            Get<SyncManager>().ForcePush();
            Step(2);
        }
        Get<SyncManager>().Synchronize("service", "9", OtherProfile(20), std::nullopt);
        WaitForWindow("SynchroWindow");
        _disk->Release();
        VisitBackground();
        RunFor(1);
        EXPECT_EQ(CloudVersion(), 0);
        Tap("Device/Keep");
        Confirm();
        WaitUntil([&] { return CloudVersion() == 1; });
    }
}

// A run that started offline loads once the network has come, and only then pushes: the cloud, which takes no push from
// a run that has not seen its copy, then has the play of that run. A pause's push that loads so goes on once the game
// is back in play, after the load has answered: then the writers' threads put it on the disk while the frames go on, as
// for any push in play. The pause itself has written what had changed before it returned.
TEST_F(SyncTest, APausesPushAfterAnOfflineStartLoadsFirstAndLeavesTheMainThreadFree) {
    Boot();
    VisitBackground();
    Quit();

    BootOffline();
    const int version = CloudVersion();
    SetMark("played offline");
    Step(2);
    Application::Current().ReportPaused(true);
    ASSERT_EQ(CloudVersion(), version);
    _disk->Hold();
    Application::Current().ReportPaused(false);
    Step(23);
    EXPECT_EQ(_disk->MainThreadWrites(), std::vector<std::string>{});
    _disk->Release();
    WaitUntil([&] { return SaveID() == version + 1; });
    EXPECT_FALSE(_disk->WasStuck()) << "the main thread waited for the disk";
    EXPECT_EQ(CloudVersion(), version + 1);
    EXPECT_NE(Backend().Stored("Profile", "Data")->Text.find("played offline"), std::string::npos);
}

// A backup puts back a profile from before this device's last push, under the record that lists that push. The profile
// does not hold that copy, however long it is then played, and though it may have been played for as many whole seconds
// as the copy: the cloud's copy wins, at the start or, for a run that started offline, at the next start, and without
// asking the player when the record is damaged. A record that an earlier release wrote says less of how far its pushes
// went, and the copy itself tells; of a copy that an earlier release pushed, only the time played tells.
TEST_F(SyncTest, AProfileFromBeforeItsLastPushGivesWayToThatCopy) {
    enum class Then {
        Online,
        PlayedLongerOffline,
        PlayedLongerOfflineAfterAnEarlierRelease,
        UnderAnEarlierRecord,
        UnderARecordOfTimesOnly,
        UnderADamagedRecord
    };
    Logged().AllowError("Sync.json");
    for (const bool sameSecond : {false, true}) {
        for (const Then then : {Then::Online, Then::PlayedLongerOffline, Then::PlayedLongerOfflineAfterAnEarlierRelease,
                                Then::UnderAnEarlierRecord, Then::UnderARecordOfTimesOnly, Then::UnderADamagedRecord}) {
            const bool offline =
                then == Then::PlayedLongerOffline || then == Then::PlayedLongerOfflineAfterAnEarlierRelease;
            // Whole seconds cannot tell a profile from within the last second of an earlier release's push.
            if (sameSecond && then == Then::PlayedLongerOfflineAfterAnEarlierRelease) {
                continue;
            }
            SCOPED_TRACE(fmt::format("{}, {}", sameSecond ? "within the copy's second of play" : "a minute before it",
                                     then == Then::Online ? "online"
                                     : then == Then::PlayedLongerOffline
                                         ? "offline, and played for longer than the copy"
                                     : then == Then::PlayedLongerOfflineAfterAnEarlierRelease
                                         ? "offline, and played for longer than a copy that an earlier release pushed"
                                     : then == Then::UnderAnEarlierRecord    ? "under a record of digests only"
                                     : then == Then::UnderARecordOfTimesOnly ? "under a record of digests and times"
                                                                             : "under a record set aside as damaged"));
            StartAfresh();
            Boot();
            SetMarkOnDisk("before");
            Kill();
            std::string earlier = ReadGameFile("Profile.json");
            Boot();
            SetMark("pushed");
            if (!sameSecond) {
                Get<IProfileManager>().GetProfile()->SetTimespend(Get<IProfileManager>().Timespend() + 60);
            }
            Backend().Stalls = true;
            VisitBackground();
            ASSERT_EQ(CloudVersion(), 1);
            const LiveOps::CloudRecord pushed = *Backend().Stored("Profile", "Data");
            const boost::json::value copy = boost::json::parse(pushed.Text);
            std::string unnumbered;
            if (then == Then::PlayedLongerOfflineAfterAnEarlierRelease) {
                boost::json::value earlierCopy = copy;
                earlierCopy.at("Records").at("StorageProfile").at("Storage").as_object().erase(PushRecord::NumberKey);
                unnumbered = boost::json::serialize(earlierCopy);
                Backend().Overwrite("Profile", "Data", {pushed.Version, unnumbered});
            }
            Kill();
            if (sameSecond) {
                const std::size_t body = earlier.find('{');
                boost::json::object profile = boost::json::parse(Unseal(earlier.substr(body)).Text).as_object();
                profile["Timespend"] = copy.at("Timespend");
                earlier = earlier.substr(0, body) + boost::json::serialize(profile);
            }
            WriteGameFile("Profile.json", earlier);
            if (then == Then::UnderADamagedRecord) {
                // One of its digests is no digest: the others are kept, but the record no longer counts as whole.
                const std::string record = ReadGameFile("Sync.json");
                boost::json::object stored =
                    boost::json::parse(Unseal(record.substr(record.find('{'))).Text).as_object();
                stored["Earlier"].as_array().emplace(stored["Earlier"].as_array().begin(), "not a digest");
                stored["Played"].as_array().emplace(stored["Played"].as_array().begin(), 0);
                stored["Numbers"].as_array().emplace(stored["Numbers"].as_array().begin(), 0);
                WriteGameFile("Sync.json", boost::json::serialize(stored));
            }
            if (then == Then::UnderAnEarlierRecord || then == Then::UnderARecordOfTimesOnly ||
                then == Then::PlayedLongerOfflineAfterAnEarlierRelease) {
                const std::string record = ReadGameFile("Sync.json");
                boost::json::object stored =
                    boost::json::parse(Unseal(record.substr(record.find('{'))).Text).as_object();
                stored.erase("Numbers");
                if (then == Then::UnderAnEarlierRecord) {
                    stored.erase("Played");
                }
                if (!unnumbered.empty()) {
                    stored["Digest"] = Md5Hex(unnumbered);
                }
                WriteGameFile("Sync.json", boost::json::serialize(stored));
            }

            if (offline) {
                BootOffline();
                Get<IProfileManager>().GetProfile()->SetTimespend(Get<IProfileManager>().Timespend() + 600);
                VisitBackground();
                EXPECT_EQ(Mark(), "before");
                EXPECT_EQ(CloudVersion(), 1);
                Quit();
            }
            Boot();
            EXPECT_EQ(Mark(), "pushed");
            EXPECT_EQ(SaveID(), 1);
            EXPECT_EQ(CloudVersion(), 1);
        }
    }
}

// An earlier release, which numbered nothing, pushed at a pause and lost the answer; what was played after it within
// the same second of play reached the disk. The profile holds that push, and keeps what was played, whichever release
// starts next.
TEST_F(SyncTest, PlayWithinTheSecondOfAnEarlierReleasesPushIsKept) {
    const auto unnumbered = [](const std::string& text, std::optional<std::int64_t> played = std::nullopt) {
        const std::size_t body = text.find('{');
        boost::json::value profile = boost::json::parse(Unseal(text.substr(body)).Text);
        profile.at("Records").at("StorageProfile").at("Storage").as_object().erase(PushRecord::NumberKey);
        if (played) {
            profile.at("Timespend") = *played;
        }
        return text.substr(0, body) + boost::json::serialize(profile);
    };
    StartAfresh();
    Boot();
    SetMark("pushed");
    Backend().Stalls = true;
    VisitBackground();
    ASSERT_EQ(CloudVersion(), 1);
    const LiveOps::CloudRecord pushed = *Backend().Stored("Profile", "Data");
    const std::int64_t played = boost::json::parse(pushed.Text).at("Timespend").to_number<std::int64_t>();
    SetMarkOnDisk("played within the push's second");
    const std::string copy = unnumbered(pushed.Text);
    Backend().Overwrite("Profile", "Data", {pushed.Version, copy});
    Kill();

    // Of the same whole second of play as the push.
    WriteGameFile("Profile.json", unnumbered(ReadGameFile("Profile.json"), played));
    const std::string record = ReadGameFile("Sync.json");
    boost::json::object stored = boost::json::parse(Unseal(record.substr(record.find('{'))).Text).as_object();
    stored.erase("Numbers");
    stored["Digest"] = Md5Hex(copy);
    WriteGameFile("Sync.json", boost::json::serialize(stored));

    Boot();
    EXPECT_FALSE(TryFind("SynchroWindow"));
    EXPECT_EQ(Mark(), "played within the push's second");
}

// Devices A and B play on one cloud copy, and B's copy reaches the cloud first. A, which has not seen it, pushes at two
// pauses, each refused, and is ended before the refusals come: its profile is now numbered past B's copy. That copy
// then takes A's place, at the load or by the player's choice, and A pushes once more, its answer lost. A backup then
// puts back A's profile from before the replacement, under the record of that push: the backup does not hold that push,
// whatever number its own pushes reached, and the cloud's copy wins.
TEST_F(SyncTest, ABackupFromBeforeAReplacementGivesWayToThePushMadeSince) {
    Logged().AllowError("");
    for (const bool chosen : {false, true}) {
        SCOPED_TRACE(chosen ? "\"Cloud\" in the choice" : "at the load");
        StartAfreshOnBothDevices();
        const LiveOps::CloudRecord other = PushOnBWhileAHasNotSeenIt();
        SwitchDevice();
        Boot();
        SetMark("a");
        Backend().Overwrite("Profile", "Data", other);
        Backend().Stalls = true;
        VisitBackground();
        VisitBackground();
        ASSERT_EQ(CloudVersion(), 2);
        Kill();
        const std::string backup = ReadGameFile("Profile.json");
        if (chosen) {
            std::filesystem::remove(DataFolder() / "game" / SyncManager::PUSHED_FILE);
        }
        Boot();
        if (chosen) {
            WaitForWindow("SynchroWindow");
            Tap("Server/Keep");
            Confirm();
        }
        ASSERT_EQ(Mark(), "b");
        SetMark("pushed after b");
        Backend().Stalls = true;
        VisitBackground();
        ASSERT_EQ(CloudVersion(), 3);
        Kill();
        WriteGameFile("Profile.json", backup);

        Boot();
        EXPECT_EQ(Mark(), "pushed after b");
        EXPECT_EQ(SaveID(), 3);
        EXPECT_EQ(CloudVersion(), 3);
    }
}

// The cloud's copy cannot be read, as when the service's store lost a part of it. It is kept on this device, as a
// damaged file is, and named in the log, before the new game's push goes over it; once, however often it is met.
TEST_F(SyncTest, ACloudCopyThatCannotBeReadIsKeptBeforeAnythingGoesOverIt) {
    Boot();
    SetMark("played");
    VisitBackground();
    const std::string sound = Backend().Stored("Profile", "Data")->Text;
    const std::string damaged = sound.substr(0, sound.size() / 2);
    Kill();
    std::filesystem::remove_all(DataFolder() / "game");

    Logged().AllowError("");
    ExpectError("[Sync] The cloud's copy of the profile, version 1, cannot be read");
    Arrange = [&] { Backend().Overwrite("Profile", "Data", {1, damaged}); };
    Boot();
    Arrange = [] {};
    EXPECT_EQ(Mark(), "");
    EXPECT_EQ(ReadGameFile("CloudProfile.json.bad"), damaged);
    // The cloud fails the run's pushes, and the next start meets the copy again.
    Backend().Fails = true;
    VisitBackground();
    Kill();
    Boot();
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "game" / "CloudProfile.json.bad-2"));
    VisitBackground();
    EXPECT_EQ(CloudVersion(), 2);
    Reboot();
    EXPECT_EQ(ReadGameFile("CloudProfile.json.bad"), damaged);
}

// A purchase is made since the last push, and then the profile is lost: the new game that takes its place gives way to
// the cloud's copy from before the purchase. The store, which delivered the payment, has it granted again, once.
TEST_F(SyncTest, APurchaseSinceTheLastPushOutlivesTheProfileThatHeldIt) {
    Logged().AllowError("");
    for (const bool damaged : {true, false}) {
        SCOPED_TRACE(damaged ? "a damaged profile" : "a reinstall");
        StartAfresh();
        Boot();
        VisitBackground();
        ASSERT_EQ(CloudVersion(), 1);
        const int gems = Amount("Gem");
        ASSERT_NO_FATAL_FAILURE(PayFor(SmallGems));
        Backend().Fails = true;
        Quit();
        if (damaged) {
            WriteGameFile("Profile.json", R"({"UserSeed":)");
        } else {
            std::filesystem::remove_all(DataFolder() / "game");
        }

        Boot();
        EXPECT_EQ(SaveID(), 1);
        WaitFor("RewardScreen");
        EXPECT_EQ(Find<Label>("RewardScreen/Title").Text(), "Thank you!");
        Collect();
        EXPECT_EQ(std::pair(Payments(), Amount("Gem")), std::pair(1, gems + 80));
        Reboot();
        RunFor(2);
        EXPECT_FALSE(TryFind("RewardScreen"));
        EXPECT_EQ(std::pair(Payments(), Amount("Gem")), std::pair(1, gems + 80));
        EXPECT_EQ(Store().ChargedCount(), 1);
    }
}

// An earlier release kept only its last transaction. Its player bought a bundle and then gems on this device, and the
// store holds both charges without their times, as it wrote them then; the history logged both without transactions.
// Whichever profile hands them on to the other, the store's two charges are two payments.
TEST_F(SyncTest, AnEarlierReleasesPaymentsAndTheChargesThatTheyStandForAreGrantedOnceEitherWay) {
    const std::string bundle = "example.tintrove.bundle_hunter";
    const std::string gems = SmallGems;
    const auto store = [&](const std::string& statement) {
        sqlite3* file = nullptr;
        ASSERT_EQ(sqlite3_open((DataFolder() / "stand-ins" / "store.sqlite").c_str(), &file), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(file, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << statement;
        sqlite3_close(file);
    };
    const auto bundles = [&] {
        return int(
            std::ranges::count(Record<Purchasing::PaymentProfile>().Paylogs(), bundle, &Purchasing::Paylog::ProductID));
    };
    for (const bool earlierPushes : {false, true}) {
        SCOPED_TRACE(earlierPushes ? "the earlier release's profile pushed first" : "nothing in the cloud");
        StartAfreshOnBothDevices();
        std::filesystem::remove_all(DataFolder());
        std::filesystem::copy(Engine::Path(BuildPaths::Tests) / "game" / "saves" / "six-levels", DataFolder(),
                              std::filesystem::copy_options::recursive);
        const std::string last = "5f0c2d7e-8a41-4b6e-b1d3-9e7a2c4f6b80:1357911131";
        {
            const std::string text = ReadGameFile("Profile.json");
            boost::json::object profile = boost::json::parse(text.substr(text.find('{'))).as_object();
            boost::json::object& payments = profile.at("Records").at("PaymentProfile").as_object();
            const std::int64_t second = payments.at("PaymentDate").as_int64() + 60;
            payments.at("Paylogs").as_array().push_back(
                boost::json::object{{"ProductID", gems}, {"USD", 0.99}, {"Timestamp", second}});
            payments["PaymentLST"] = 0.99;
            payments["PaymentSUM"] = 8.98;
            payments["PaymentCNT"] = 2;
            payments["PaymentDate"] = second;
            profile.at("Records").at("StorageProfile").at("Storage").as_object()["System.Purchase.LastTransaction"] =
                last;
            if (!earlierPushes) {
                profile["SaveID"] = 0;
            }
            WriteGameFile("Profile.json", boost::json::serialize(profile));
        }
        store(fmt::format("INSERT INTO entries VALUES ('charged-payments', '{}', '{}')", last, gems));
        if (!earlierPushes) {
            store("DELETE FROM entries WHERE section = 'cloud/Profile'");
        }
        const auto newGameGrantedBothAndPushes = [&] {
            Boot();
            Collect();
            EXPECT_EQ(std::pair(Payments(), bundles()), std::pair(2, 1));
            const int version = CloudVersion();
            VisitBackground();
            WaitUntil([&] { return CloudVersion() > version; });
        };

        if (!earlierPushes) {
            SwitchDevice();
            newGameGrantedBothAndPushes();
            // The earlier release's profile gives way to the new game's copy.
            SwitchDevice();
            Boot();
        } else {
            Boot();
            VisitBackground();
            WaitUntil([&] { return CloudVersion() == 3; });
            // The other device takes its copy, and is then reset.
            SwitchDevice();
            Boot();
            ASSERT_EQ(std::pair(Payments(), bundles()), std::pair(2, 1));
            Kill();
            store("DELETE FROM entries WHERE section = 'cloud/Profile'");
            for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
                if (entry.path().filename() != "stand-ins") {
                    std::filesystem::remove_all(entry.path());
                }
            }
            newGameGrantedBothAndPushes();
            // The earlier release's profile is kept over it, and pushed.
            SwitchDevice();
            Boot();
            ASSERT_EQ(SaveID(), 3);
            VisitBackground();
            WaitUntil([&] { return CloudVersion() == 2; });
            // It takes the place of the new game's.
            SwitchDevice();
            Boot();
        }
        const int gemsHeld = Amount("Gem");
        for (int start = 0; start < 2; ++start) {
            RunFor(2);
            EXPECT_FALSE(TryFind("RewardScreen"));
            EXPECT_FALSE(Logged().Has("[Purchase] Granted again, since the profile that stays lacks it"));
            EXPECT_EQ(std::pair(Payments(), bundles()), std::pair(2, 1));
            EXPECT_TRUE(Record<Rewards::RewardProfile>().Records().empty());
            EXPECT_EQ(Amount("Gem"), gemsHeld);
            Reboot();
        }
    }
}

// Both devices buy the same product in the same second. B's copy reaches the cloud first, A's push is refused, and B's
// copy takes the place of A's profile. The store cannot say what it delivered at A's starts, so that the profile which
// goes is all that tells of A's payment: the two payments are two, told apart by their transactions.
TEST_F(SyncTest, TwoPurchasesOfOneProductInOneSecondAreBothKept) {
    const std::string parcel = "example.tintrove.bundle_scout";
    constexpr std::int64_t Second = 1'760'000'000'000;
    BeOutpacedByTheOtherDevice(
        [&] {
            GetClock().SetUnixMilliseconds(Second + 46);
            ASSERT_NO_FATAL_FAILURE(PayFor(parcel));
        },
        [&] {
            BootOffline();
            ASSERT_EQ(Payments(), 0);
            GetClock().SetUnixMilliseconds(Second + 75);
            ASSERT_NO_FATAL_FAILURE(PayFor(parcel));
        });
    EXPECT_EQ(Mark(), "b");
    WaitFor("RewardScreen");
    Collect();
    EXPECT_EQ(Payments(), 2);
    std::set<std::optional<std::string>> transactions;
    for (const Purchasing::Paylog& log : Record<Purchasing::PaymentProfile>().Paylogs()) {
        EXPECT_EQ(std::pair(log.ProductID, log.Timestamp), std::pair(parcel, Second / 1000));
        transactions.insert(log.TransactionID);
    }
    EXPECT_EQ(transactions.size(), 2U);
    EXPECT_EQ(transactions.count(std::nullopt), 0U);
    Reboot();
    RunFor(2);
    EXPECT_FALSE(TryFind("RewardScreen"));
    EXPECT_EQ(Payments(), 2);
    EXPECT_EQ(Store().ChargedCount(), 2);
}

class SyncDiskTest : public SyncTest {
protected:
    void Configure(Platform& platform) override {
        SyncTest::Configure(platform);
        platform.Files = _disk;
    }

    std::shared_ptr<Kit::FailingDisk> _disk = std::make_shared<Kit::FailingDisk>();
};

// The disk refuses the profile before a push that the cloud takes, and the answer is lost: the cloud's copy holds more
// than the disk, and wins at the next start.
TEST_F(SyncDiskTest, APushThatTheDiskDidNotTakeIsNotKnownAsTheDevicesOwn) {
    Logged().AllowError("Profile.json");
    Boot();
    SetMark("on the disk");
    Get<ProfileManager>().Flush();
    _disk->Arm(0, Kit::FailingDisk::Always, "Profile.json");
    SetMark("only in the cloud");
    Backend().Stalls = true;
    VisitBackground();
    ASSERT_EQ(CloudVersion(), 1);
    Kill();

    _disk->Mend();
    Boot();
    EXPECT_EQ(Mark(), "only in the cloud");
    EXPECT_EQ(SaveID(), 1);
}

// The disk takes the profile before a push, but refuses the record of pushes: a copy that this device could not note as
// its own stays here, whether it was to leave in play or on a pause, and what was played since is not lost to it.
TEST_F(SyncDiskTest, APushWhoseRecordTheDiskRefusedStaysOnTheDevice) {
    Logged().AllowError("Sync.json");
    for (const bool leaving : {false, true}) {
        SCOPED_TRACE(leaving ? "on a pause" : "in play");
        _disk->Mend();
        StartAfresh();
        Boot();
        Jump(double(SyncManager::TIMEOUT) / 1000 + 1);
        SetMarkOnDisk("pushed");
        _disk->Arm(0, Kit::FailingDisk::Always, "Sync.json");
        Backend().Stalls = true;
        if (leaving) {
            VisitBackground();
        } else {
            Get<SyncManager>().ForcePush();
            RunFor(1);
        }
        EXPECT_EQ(CloudVersion(), 0);
        SetMarkOnDisk("played since");
        Kill();

        _disk->Mend();
        Boot();
        EXPECT_EQ(Mark(), "played since");
        VisitBackground();
        EXPECT_EQ(CloudVersion(), 1);
    }
}

// The disk refuses the profile that a pause writes: the change stays to be written in a later frame.
TEST_F(SyncDiskTest, AChangeThatThePauseCouldNotWriteIsWrittenLater) {
    Logged().AllowError("Profile.json");
    Boot();
    ASSERT_TRUE(Get<ProfileManager>().Flush());
    _disk->Arm(0, Kit::FailingDisk::Always, "Profile.json");
    SetMark("refused at the pause");
    Platform::Current().IsReachable = false;
    Application::Current().ReportPaused(true);
    _disk->Mend();
    Step(3);
    Kill();

    Boot();
    EXPECT_EQ(Mark(), "refused at the pause");
}

// The disk refuses to keep the cloud's copy that cannot be read: nothing goes over that copy in this run.
TEST_F(SyncDiskTest, ACloudCopyThatCannotBeReadNorKeptIsNotPushedOver) {
    Logged().AllowError("");
    Boot();
    VisitBackground();
    Kill();
    std::filesystem::remove_all(DataFolder() / "game");

    _disk->Arm(0, Kit::FailingDisk::Always, "CloudProfile.json");
    Arrange = [&] { Backend().Overwrite("Profile", "Data", {1, "{\"UserSeed\":"}); };
    Boot();
    Arrange = [] {};
    VisitBackground();
    RunFor(1);
    EXPECT_EQ(CloudVersion(), 1);
    _disk->Mend();
    Reboot();
    EXPECT_EQ(ReadGameFile("CloudProfile.json.bad"), "{\"UserSeed\":");
    VisitBackground();
    EXPECT_EQ(CloudVersion(), 2);
}

} // namespace
