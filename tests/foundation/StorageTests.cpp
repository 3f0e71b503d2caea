/*
 * Runs the persistence functions and the cache manager against files on disk, and checks what
 * survives, what is removed and what is logged. Cache entries are handed to the manager, kept in
 * the journal Caching.json, and acted on by a later sweep that deletes what has expired. For disk
 * errors a test replaces Platform::Current().Files with a FailingDisk, arms it and mends it again.
 * Log counts run over a whole test, so the expected numbers build on the failures made earlier in
 * the same test.
 */
#include "engine/platform/Platform.h"
#include "foundation/Core.Cache/CacheEntry.h"
#include "foundation/Core.Cache/CacheManager.h"
#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Common/TimeMachine.h"
#include "tests/kit/EngineTest.h"
#include "tests/kit/FailingDisk.h"

namespace Core {
namespace {

class StorageTest : public Kit::EngineTest {
protected:
    Runtime::Installers Installers() override { return {std::make_shared<CacheInstaller>()}; }

    CacheManager& Cache() { return *ProjectContainer().Resolve<CacheManager>(); }

    // The scale goes up before the run, so that a sweep waiting on scaled time falls within
    // RunFor(4). It is not set back here: whatever follows in the same test also runs at 100.
    void RunUntilFirstSweep() {
        Time::SetScale(100);
        RunFor(4);
    }
};

TEST_F(StorageTest, TextIsSavedWithAMarkAndLeavesNoTemporaryFile) {
    // Mixes all three line endings. "\r\n" counts as one break and each lone "\r" as one, so
    // "two\r\rfour" yields an empty line between the words, while the final "\n" adds no line
    // after "four".
    ASSERT_TRUE(Persistence::Save("a/b/c.txt", "one\r\ntwo\r\rfour\n"));
    EXPECT_THAT(Persistence::LoadBytes("a/b/c.txt"), testing::Optional(testing::StartsWith("\xEF\xBB\xBFone")));
    EXPECT_THAT(Persistence::LoadLines("a/b/c.txt"), testing::Optional(testing::ElementsAre("one", "two", "", "four")));
    EXPECT_FALSE(Persistence::Exists("a/b/c.txt.tmp"));

    Persistence::Save("other.txt", "other");
    // The last argument decides about an existing target: false makes the move fail and leaves the
    // target alone, true lets the copy replace it.
    EXPECT_FALSE(Persistence::Move("other.txt", "a/b/c.txt", false));
    EXPECT_TRUE(Persistence::Copy("other.txt", "a/b/c.txt", true));
    EXPECT_EQ(Await(Persistence::LoadAsync("a/b/c.txt")), "other");
    EXPECT_EQ(Persistence::Load("missing.txt"), std::nullopt);
}

TEST_F(StorageTest, EmptyingAFolderTakesOnlyTheChosenEntries) {
    for (const char* file : {"box/a.json", "box/b.txt", "box/inner/c.json", "box/old.json/d.txt"}) {
        Persistence::Save(file, "");
    }
    // The filter sees the direct entries of "box" only. "box/inner" does not end in .json, so
    // c.json inside it stays, while the folder "box/old.json" matches and goes together with its
    // d.txt.
    Persistence::DeleteDirectoryContent("box", [](const Path& entry) { return entry.string().ends_with(".json"); });
    EXPECT_FALSE(Persistence::Exists("box/a.json") || Persistence::Exists("box/old.json/d.txt"));
    EXPECT_TRUE(Persistence::Exists("box/b.txt") && Persistence::Exists("box/inner/c.json"));

    // A path that is not there counts as deleted, and emptying a missing folder is no error
    // either.
    EXPECT_TRUE(Persistence::Delete("missing", true));
    Persistence::DeleteDirectoryContent("missing");
    Persistence::DeleteDirectoryContent("box");
    EXPECT_TRUE(Platform::Current().Files->List(Persistence::FullPath("box")).empty());
}

TEST_F(StorageTest, EachFilesFirstFailureIsLoggedAndItsRecoveryAFewTimesARun) {
    // "file" is a plain file, so no path below it can be created. Three failed saves over two
    // paths give two log entries, as the repeat for "file/inside" stays quiet.
    Persistence::Save("file", "");
    ExpectError("[Persistent] Exception");
    EXPECT_FALSE(Persistence::Save("file/inside", ""));
    EXPECT_FALSE(Persistence::Save("file/inside", ""));
    EXPECT_FALSE(Persistence::Save("file/again", ""));
    EXPECT_EQ(Logged().Count("[Persistent] Exception"), 2);

    // A full disk, as the profile and the inventory meet it in the same frames, however often they try.
    auto disk = std::make_shared<Kit::FailingDisk>();
    Platform::Current().Files = disk;
    disk->FillUp(0);
    // The two files fail in turn, so remembering only the latest failed path would log on each
    // attempt. One entry per file after three frames shows that failures are tracked by path.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(Persistence::Save("Inventory.json", "{}"));
        EXPECT_FALSE(Persistence::Save("Profile.json", "{}"));
    }
    EXPECT_EQ(Logged().Count("Profile.json", LogLevel::Exception), 1);
    EXPECT_EQ(Logged().Count("Inventory.json", LogLevel::Exception), 1);
    disk->Mend();
    EXPECT_TRUE(Persistence::Save("Profile.json", "{}"));
    // The second success must add no further recovery note. Inventory.json is not saved again
    // after the disk is mended, so it has none.
    EXPECT_TRUE(Persistence::Save("Profile.json", "{}"));
    EXPECT_EQ(Logged().Count("Profile.json can be used again", LogLevel::Info), 1);
    EXPECT_EQ(Logged().Count("Inventory.json can be used again"), 0);

    // Room that comes and goes names the file for a few spells, then says that it stops.
    for (int spell = 0; spell < 20; ++spell) {
        disk->FillUp(0);
        EXPECT_FALSE(Persistence::Save("Profile.json", "{}"));
        disk->Mend();
        EXPECT_TRUE(Persistence::Save("Profile.json", "{}"));
    }
    // Totals for the whole test: the first exception came from the frames above and four more from
    // this loop. Likewise one recovery note came before the loop and three within it; the
    // remaining spells add neither.
    EXPECT_EQ(Logged().Count("Profile.json", LogLevel::Exception), 5);
    EXPECT_EQ(Logged().Count("Profile.json can be used again"), 4);
    EXPECT_EQ(Logged().Count("Profile.json has failed 5 times in this run, and is not named again"), 1);
}

TEST_F(StorageTest, AFailureIsLoggedAgainOnceItsFileRecoversAndLeavesNoTemporaryFile) {
    auto disk = std::make_shared<Kit::FailingDisk>();
    Platform::Current().Files = disk;
    ExpectError("[Persistent] Exception");
    // The temporary file's creation, writing and flush, then its rename.
    for (int step = 0; step < 4; ++step) {
        SCOPED_TRACE(step);
        disk->Arm(step, Kit::FailingDisk::Always, "Profile.json");
        EXPECT_FALSE(Persistence::Save("Profile.json", "full"));
        EXPECT_FALSE(Persistence::Save("Profile.json", "still full"));
        // Checked before Mend, so the temporary file has to be gone while the disk is still armed,
        // also when the failure comes after its creation.
        EXPECT_FALSE(Persistence::Exists("Profile.json.tmp"));
        disk->Mend();
        EXPECT_TRUE(Persistence::Save("Profile.json", "room again"));
    }
    // Each of the four rounds fails twice but logs once, and the successful save at its end makes
    // the next round's failure count as new.
    EXPECT_EQ(Logged().Count("[Persistent] Exception"), 4);
}

TEST_F(StorageTest, TheSweepRemovesWhatHasExpiredAcrossARestart) {
    for (const char* file : {"old/pack.bin", "kept.bin", "purged.bin"}) {
        Persistence::Save(file, "");
    }
    // This expiry is the present moment, so it has passed by the time of the sweep. A time of -1
    // never expires, which means purged.bin can only disappear because of Purge.
    Cache().Cache(std::make_shared<DirectoryEntry>("old", TimeMachine::NowUnixMilliseconds()));
    Cache().Cache(std::make_shared<FileEntry>("kept.bin", -1));
    Cache().Cache(std::make_shared<FileEntry>("purged.bin", -1));
    Cache().Purge("purged.bin");
    Step();
    Restart();
    Step();
    // Neither the restart nor the first frame after it deletes anything; expired files wait for
    // the sweep.
    EXPECT_TRUE(Persistence::Exists("old/pack.bin"));

    RunUntilFirstSweep();
    EXPECT_FALSE(Persistence::Exists("old/pack.bin") || Persistence::Exists("purged.bin"));
    EXPECT_EQ(Persistence::Load("Caching.json"), R"({"Entries":[{"__type":"FileEntry","Key":"kept.bin","TTL":-1}]})");
}

TEST_F(StorageTest, ABundleIsMarkedAsUsedThroughThePlatformsDiskAndOnlyWithATimeToLive) {
    const Path version = BundleEntry::CacheFolder() / "fair" / "0123";
    std::filesystem::create_directories(version);
    // A day back leaves a wide gap between an untouched folder and a freshly marked one. The check
    // below asks for 23 hours, not 24, which leaves an hour for differences in clocks and
    // rounding.
    const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    std::filesystem::last_write_time(version, longAgo);
    // With a time to live of 0 the folder's write time must stay as it was.
    Cache().Cache(std::make_shared<BundleEntry>("fair", 0, "Fair", "0123"));
    EXPECT_EQ(std::filesystem::last_write_time(version), longAgo);
    Cache().Cache(std::make_shared<BundleEntry>("fair", TimeMachine::NowUnixMilliseconds() + 1000, "Fair", "0123"));
    EXPECT_GT(std::filesystem::last_write_time(version), longAgo + std::chrono::hours(23));

    // A disk that fails only costs the mark.
    auto disk = std::make_shared<Kit::FailingDisk>();
    Platform::Current().Files = disk;
    // Set through std::filesystem directly, so the failing disk has no part in it.
    std::filesystem::last_write_time(version, longAgo);
    disk->Arm(0, Kit::FailingDisk::Always, "0123");
    Cache().Cache(std::make_shared<BundleEntry>("fair", TimeMachine::NowUnixMilliseconds() + 1000, "Fair", "0123"));
    // Shows that the mark was attempted through the platform's disk; without this check, an
    // unchanged time could also mean that nothing was tried.
    EXPECT_TRUE(disk->HasFailed());
    EXPECT_EQ(std::filesystem::last_write_time(version), longAgo);
}

TEST_F(StorageTest, TheSweepDeletesNothingOutsideTheDataFolder) {
    const Path outside = DataFolder() / "outside.txt";
    Persistence::Save(outside, "");
    Persistence::Save("Profile.json", "");
    // Covers a relative climb, an absolute path, and spellings that come down to the data folder
    // itself, such as "a/..", or to its parent. Deleting any of these as a directory would take
    // far more than a cache entry.
    for (const std::string& key : std::vector<std::string>{"../outside.txt", outside, "", ".", "a/..", ".."}) {
        Cache().Cache(std::make_shared<DirectoryEntry>(key, 0));
    }
    Cache().Cache(std::make_shared<FileEntry>("a/../../outside.txt", 0));
    RunUntilFirstSweep();
    EXPECT_TRUE(Persistence::Exists(outside) && Persistence::Exists("Profile.json"));
    // The refused entries leave the journal too, so later sweeps do not meet them again.
    EXPECT_EQ(Persistence::Load("Caching.json"), R"({"Entries":[]})");
}

TEST_F(StorageTest, ADamagedJournalIsKeptAsideAndWhatCanBeReadOfItStays) {
    ExpectError("[Persistent] Caching.json cannot be read");
    const char* kept = R"({"Entries":[{"__type":"FileEntry","Key":"kept.bin","TTL":-1}]})";
    // The first 60 characters end just after the entry's closing brace and lack only "]}", so the
    // entry is complete and can be recovered. "null" is valid JSON that holds no entries, hence
    // the empty journal.
    for (const std::string& damaged : {std::string(kept).substr(0, 60), std::string("null")}) {
        Persistence::Save("Caching.json", damaged);
        Restart();
        Step();
        EXPECT_EQ(Persistence::Load("Caching.json"), damaged == "null" ? R"({"Entries":[]})" : kept);
    }
    // Changed on the disk where it no longer reads either: one error, for the file that is kept aside.
    Persistence::Save("Caching.json", kept);
    std::string changed = *Persistence::LoadBytes("Caching.json");
    changed[changed.find('{')] = '[';
    // Written as raw bytes, so the edited content reaches the disk exactly as it is, mark
    // included.
    Persistence::SaveBytes("Caching.json", changed);
    const int errors = Logged().Count("", LogLevel::Error) + Logged().Count("", LogLevel::Exception);
    Restart();
    Step();
    EXPECT_EQ(Logged().Count("", LogLevel::Error) + Logged().Count("", LogLevel::Exception), errors + 1);
    // Third damaged journal of this test: copies are numbered from the second on, so an earlier
    // one is never overwritten.
    EXPECT_EQ(Persistence::LoadBytes("Caching.json.bad-3"), changed);
    // Each as it was on the disk, digest and all.
    EXPECT_EQ(Unseal(*Persistence::Load("Caching.json.bad")).Text, std::string(kept).substr(0, 60));
    EXPECT_EQ(Unseal(*Persistence::Load("Caching.json.bad-2")).Text, "null");
}

} // namespace
} // namespace Core
