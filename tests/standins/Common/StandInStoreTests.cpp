#include "standins/Common/StandInStore.h"
#include "tests/kit/EngineTest.h"
#include "tests/kit/PipeWatch.h"

#include <sqlite3.h>
#include <sys/stat.h>

namespace StandIns {
namespace {

class StandInStoreTest : public Kit::EngineTest {
protected:
    Path File() const { return StandInStore::Folder() / "store.sqlite"; }
    std::string Read(const Path& file) { return Platform::Current().Files->Read(file); }
    void Write(const Path& file, std::string_view bytes) { Platform::Current().Files->Write(file, bytes); }
    Path Companion(std::string_view name) const { return File().string() + std::string(name); }

    /// The store's files as a kill leaves them after three charges: the last writes are in its log alone. `before` gets
    /// the log's index as it stood before the last charge.
    std::map<std::string, std::string> Killed(std::string* before = nullptr) {
        std::map<std::string, std::string> files;
        StandInStore store;
        store.Set("charged-payments", "before", "gems");
        for (int charge = 0; charge < 3; ++charge) {
            if (charge == 2 && before) {
                *before = Read(Companion("-shm"));
            }
            store.Set("charged-payments", std::to_string(charge), std::string(300, 'g'));
        }
        for (const std::string_view name : {"", "-wal", "-shm"}) {
            files[std::string(name)] = Read(Companion(name));
        }
        return files;
    }
    void Restore(const std::map<std::string, std::string>& files) {
        for (const std::string_view name : {"", "-wal", "-shm", "-journal"}) {
            Platform::Current().Files->Remove(Companion(name));
        }
        for (const auto& [name, bytes] : files) {
            Write(Companion(name), bytes);
        }
    }
    int Charges() { return static_cast<int>(StandInStore().List("charged-payments").size()); }
    /// What the database itself takes from these files, on its own.
    static int ChargesThatTheDatabaseTakes(const std::map<std::string, std::string>& files) {
        const Kit::TemporaryFolder folder;
        for (const auto& [name, bytes] : files) {
            folder.Write("store.sqlite" + name, bytes);
        }
        sqlite3* database = nullptr;
        sqlite3_open((folder.GetPath() / "store.sqlite").c_str(), &database);
        int count = 0;
        sqlite3_exec(
            database, "SELECT count(*) FROM entries WHERE section = 'charged-payments'",
            [](void* into, int, char** values, char**) {
                *static_cast<int*>(into) = std::stoi(values[0]);
                return 0;
            },
            &count, nullptr);
        sqlite3_close(database);
        return count;
    }
};

TEST_F(StandInStoreTest, ADamagedStoreIsKeptAsideWithItsJournalsAndANewOneTakesItsPlace) {
    Logged().AllowError("[StandIns] store.sqlite cannot be read");
    FileSystem& disk = *Platform::Current().Files;
    // Enough to fill some pages, and a change still in the journal, as a run that was killed leaves them.
    std::string sound;
    std::string journal;
    {
        StandInStore store;
        for (int key = 0; key < 200; ++key) {
            store.Set("charged-payments", std::to_string(key), std::string(100, 'x'));
        }
    }
    {
        StandInStore store;
        store.Set("later", "key", "in the journal");
        sound = Read(File());
        journal = Read(File().string() + "-wal");
    }
    ASSERT_GT(sound.size(), 3 * 4096u);

    std::string flipped = sound;
    flipped[8192] = static_cast<char>(flipped[8192] ^ 0xFF);
    std::string noise(sound.size(), '\0');
    std::uint32_t seed = 7;
    for (char& byte : noise) {
        seed = seed * 1664525 + 1013904223;
        byte = static_cast<char>(seed >> 24);
    }
    const std::vector<std::pair<std::string_view, std::string>> damages = {
        {"a byte flipped", flipped},
        {"cut short", sound.substr(0, sound.size() / 2 + 100)},
        {"random bytes", noise},
        {"a file of another kind", "PK\x03\x04 an archive"},
    };
    for (std::size_t damage = 0; damage < damages.size(); ++damage) {
        const auto& [name, bytes] = damages[damage];
        SCOPED_TRACE(name);
        Write(File(), bytes);
        Write(File().string() + "-wal", journal);

        StandInStore store;
        store.Set("after", "key", "kept");
        EXPECT_EQ(store.Get("after", "key"), "kept");
        EXPECT_EQ(store.Get("later", "key"), std::nullopt) << "the damaged file's journal is not taken for the new one";
        EXPECT_EQ(store.List("charged-payments").size(), 0u);

        const std::string aside = File().string() + (damage == 0 ? ".bad" : fmt::format(".bad-{}", damage + 1));
        EXPECT_EQ(Read(aside), bytes);
        EXPECT_EQ(Read(aside + "-wal"), journal);
        EXPECT_EQ(Logged().Count(fmt::format("[StandIns] store.sqlite cannot be read, and is kept as {}; a new one "
                                             "takes its place.",
                                             Path(aside).filename().string()),
                                 LogLevel::Error),
                  1);
    }

    // A store that is sound is taken as it is, and so is an empty file, which the database takes for a new store.
    const int errors = Logged().Count("[StandIns]", LogLevel::Error);
    StandInStore().Set("sound", "key", "kept");
    EXPECT_EQ(StandInStore().Get("sound", "key"), "kept");
    disk.Remove(File());
    Write(File(), "");
    EXPECT_EQ(StandInStore().Get("sound", "key"), std::nullopt);
    EXPECT_EQ(Logged().Count("[StandIns]", LogLevel::Error), errors);
    EXPECT_FALSE(disk.Exists(File().string() + ".bad-5"));
}

TEST_F(StandInStoreTest, AFolderInThePlaceOfTheStoreIsKeptAside) {
    ExpectError("[StandIns] store.sqlite cannot be read, and is kept as store.sqlite.bad; a new one takes its place. "
                "It is a folder.");
    Platform::Current().Files->CreateDirectories(File());
    Write(File() / "inside", "kept");
    StandInStore().Set("section", "key", "value");
    EXPECT_EQ(StandInStore().Get("section", "key"), "value");
    EXPECT_EQ(Read(File().string() + ".bad/inside"), "kept");
}

TEST_F(StandInStoreTest, WhatLiesInThePlaceOfACompanionOfTheStoreIsKeptAsideAndTheStoreGoesOn) {
    FileSystem& disk = *Platform::Current().Files;
    const std::vector<std::pair<std::string_view, std::function<void(const Path&)>>> kinds = {
        {"a folder", [&](const Path& path) { disk.CreateDirectories(path / "inside"); }},
        {"a pipe", [](const Path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a link to an endless device", [](const Path& path) { std::filesystem::create_symlink("/dev/zero", path); }},
    };
    const std::vector<std::pair<std::string_view, std::string_view>> companions = {
        {"-journal", "goes on without it"},
        {"-wal", "goes on from what its file holds"},
        {"-shm", "makes a new one"},
    };
    for (const auto& [companion, outcome] : companions) {
        for (const auto& [kind, make] : kinds) {
            SCOPED_TRACE(fmt::format("{} as {}", companion, kind));
            Restore({});
            StandInStore().Set("charged-payments", "kept", "gems");
            make(Companion(companion));
            const std::string line = fmt::format(
                "[StandIns] store.sqlite{} cannot be used, and is kept as store.sqlite{}.bad; the store {}. "
                "It is {}.",
                companion, companion, outcome, kind == "a folder" ? "a folder" : "not a file");
            Logged().AllowError(line);
            const int lines = Logged().Count(line, LogLevel::Error);

            Kit::PipeWatch watch({Companion(companion)});
            {
                StandInStore store;
                EXPECT_EQ(store.Get("charged-payments", "kept"), "gems");
                store.Set("charged-payments", "next", "gems");
            }
            EXPECT_EQ(Charges(), 2) << "kept on the disk, not in memory alone";
            EXPECT_FALSE(watch.Stop()) << "the start waited on the pipe";
            EXPECT_EQ(Logged().Count(line, LogLevel::Error), lines + 1);
            EXPECT_EQ(Logged().Count("[StandIns]", LogLevel::Warning), 0);
            EXPECT_TRUE(
                std::filesystem::exists(std::filesystem::symlink_status(Companion(fmt::format("{}.bad", companion)))));
            disk.Remove(Companion(fmt::format("{}.bad", companion)));
            ASSERT_FALSE(disk.Exists(Companion(fmt::format("{}.bad", companion))));
        }
    }
}

TEST_F(StandInStoreTest, ALogThatAKillLeftIsTakenWholeWithItsUnfinishedEnd) {
    const auto killed = Killed();
    ASSERT_GT(killed.at("-wal").size(), 3 * 4096u);
    Restore(killed);
    EXPECT_EQ(Charges(), 4);

    // A kill halfway through a write leaves part of a frame after the last commit, which the store never counted.
    auto cut = killed;
    cut["-wal"] += std::string(killed.at("-wal").substr(32, 24 + 1000));
    Restore(cut);
    EXPECT_EQ(Charges(), 4);

    // Once the log began again from its start, what the earlier round left after its new frames is no damage either.
    {
        StandInStore store;
        store.Set("charged-payments", "first", "gems");
        const std::string header = Read(Companion("-wal")).substr(0, 32);
        for (int key = 0; key < 1500; ++key) {
            store.Set("filler", std::to_string(key % 700), std::string(3000, 'f'));
        }
        store.Set("charged-payments", "later", "gems");
        ASSERT_NE(Read(Companion("-wal")).substr(0, 32), header) << "the log began again";
        Restore({{"", Read(File())}, {"-wal", Read(Companion("-wal"))}, {"-shm", Read(Companion("-shm"))}});
    }
    EXPECT_EQ(StandInStore().Get("charged-payments", "later"), "gems");
    EXPECT_EQ(Logged().Count("[StandIns]", LogLevel::Error), 0);
}

/// `index` with both copies of its header saying that the log holds `frames`, none of them in the store's file yet, in
/// a round of writes whose first salt is moved on by `round`, and that the last of them ends with a checksum moved on
/// by `checksum`. The log's pages are `pageSize` bytes, unless that is 0.
std::string Reindexed(std::string index, std::uint32_t frames, std::uint32_t round, std::uint32_t checksum = 0,
                      std::uint16_t pageSize = 0) {
    const auto get = [&](std::size_t at) {
        std::uint32_t value = 0;
        std::memcpy(&value, index.data() + at, sizeof value);
        return value;
    };
    const auto put = [&](std::size_t at, std::uint32_t value) { std::memcpy(index.data() + at, &value, sizeof value); };
    const std::uint32_t salt = get(32);
    const std::uint32_t last = get(24);
    for (const std::size_t copy : {0, 48}) {
        put(copy + 16, frames);
        put(copy + 24, last + checksum);
        put(copy + 32, salt + round);
        if (pageSize != 0) {
            std::memcpy(index.data() + copy + 14, &pageSize, sizeof pageSize);
        }
        std::uint32_t first = 0;
        std::uint32_t second = 0;
        for (std::size_t at = copy; at < copy + 40; at += 8) {
            first += get(at) + second;
            second += get(at + 4) + first;
        }
        put(copy + 40, first);
        put(copy + 44, second);
    }
    put(96, 0);
    return index;
}

// The log as a kill leaves it, beside an index of another round of writes or size of pages, or of another last commit.
// An index begins its round before the log does, at the write that follows once every frame is in the store's file:
// that is no damage. So is a log whose last commit a kill left out of its index. A log whose round is not its index's,
// or whose last commit is not the one that its index names, lacks the writes that the index counts, and is kept aside
// with a line that says so.
TEST_F(StandInStoreTest, ALogOfAnotherRoundOrCommitThanItsIndexIsKeptAside) {
    std::string behind;
    const auto killed = Killed(&behind);
    std::uint32_t committed = 0;
    std::memcpy(&committed, killed.at("-shm").data() + 16, sizeof committed);
    ASSERT_GT(committed, 0U);
    struct Case {
        std::string_view name;
        std::string index;
        std::optional<std::string_view> damage;
    };
    const std::vector<Case> cases = {
        {"an index that has begun the next round", Reindexed(killed.at("-shm"), 0, 1), std::nullopt},
        {"an index that a kill left a commit behind", behind, std::nullopt},
        {"an index of the round before", Reindexed(killed.at("-shm"), committed, 0xFFFFFFFF),
         "Its header is that of another round of writes"},
        {"an index of pages of another size", Reindexed(killed.at("-shm"), committed, 0, 0, 8192),
         "Its header is that of another round of writes"},
        {"an index of another last commit", Reindexed(killed.at("-shm"), committed, 0, 1),
         "Its last frame is not the one that the store committed last"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        auto files = killed;
        files["-shm"] = each.index;
        Restore(files);
        FileSystem& disk = *Platform::Current().Files;
        for (const std::string_view aside : {"-wal.bad", "-shm.bad"}) {
            disk.Remove(Companion(aside));
        }
        const std::string line =
            fmt::format("[StandIns] store.sqlite-wal cannot be used, and is kept as store.sqlite-wal.bad, and "
                        "store.sqlite-shm kept "
                        "as store.sqlite-shm.bad; the store goes on with the writes of its first {} frames. {}",
                        committed, each.damage.value_or(""));
        Logged().AllowError(line);
        const int errors = Logged().Count("[StandIns]", LogLevel::Error);
        const int lines = Logged().Count(line, LogLevel::Error);

        EXPECT_EQ(Charges(), 4);
        EXPECT_EQ(Logged().Count(line, LogLevel::Error), lines + (each.damage ? 1 : 0));
        EXPECT_EQ(Logged().Count("[StandIns]", LogLevel::Error), errors + (each.damage ? 1 : 0));
        EXPECT_EQ(disk.Exists(Companion("-wal.bad")), each.damage.has_value());
        if (each.damage) {
            EXPECT_EQ(Read(Companion("-wal.bad")), killed.at("-wal"));
        }
    }
}

TEST_F(StandInStoreTest, ADamagedLogIsKeptAsideWithAnErrorRatherThanDroppedInSilence) {
    const auto killed = Killed();
    const std::string& log = killed.at("-wal");
    std::string flipped = log;
    // Inside the page of a late frame, so that the writes before it are still whole.
    const std::size_t late = 32 + 7 * (24 + 4096) + 24 + 2000;
    ASSERT_LT(late, log.size());
    flipped[late] = static_cast<char>(flipped[late] ^ 0x01);
    std::string noise(log.size(), '\0');
    std::uint32_t seed = 11;
    for (char& byte : noise) {
        seed = seed * 1664525 + 1013904223;
        byte = static_cast<char>(seed >> 24);
    }
    const std::vector<std::tuple<std::string_view, std::string, bool>> damages = {
        {"cut short", log.substr(0, log.size() / 2), true},
        {"emptied", "", false},
        {"random bytes", noise, false},
        {"a byte flipped", flipped, true},
        {"junk of 4 MiB", std::string(4 << 20, 'j'), false},
    };
    for (const auto& [name, bytes, keepsHead] : damages) {
        SCOPED_TRACE(name);
        auto damaged = killed;
        damaged["-wal"] = bytes;
        Restore(damaged);
        FileSystem& disk = *Platform::Current().Files;
        for (const std::string_view aside : {"-wal.bad", "-shm.bad"}) {
            disk.Remove(Companion(aside));
        }
        const std::string line = "[StandIns] store.sqlite-wal cannot be used, and is kept as store.sqlite-wal.bad, and "
                                 "store.sqlite-shm kept as store.sqlite-shm.bad; the store goes on";
        // The writes in the sound frames at the head of the log, which the database would have taken, are kept.
        const int taken = ChargesThatTheDatabaseTakes(damaged);
        EXPECT_EQ(taken > 0, keepsHead);
        Logged().AllowError(line);
        const int errors = Logged().Count("[StandIns]", LogLevel::Error);
        const int lines = Logged().Count(line, LogLevel::Error);

        {
            StandInStore store;
            store.Set("charged-payments", "after", "gems");
        }
        EXPECT_EQ(StandInStore().Get("charged-payments", "after"), "gems");
        EXPECT_EQ(Charges(), taken + 1);
        EXPECT_EQ(Logged().Count(line, LogLevel::Error), lines + 1);
        EXPECT_EQ(Logged().Count("[StandIns]", LogLevel::Error), errors + 1) << "one line, and only at the first start";
        EXPECT_EQ(Read(Companion("-wal.bad")), bytes);
        EXPECT_EQ(Read(Companion("-shm.bad")), killed.at("-shm"));
    }
}

TEST_F(StandInStoreTest, ALogThatIsGoneWhileItsIndexCountsItsWritesIsNamedAndTheIndexKeptAside) {
    auto killed = Killed();
    killed.erase("-wal");
    Restore(killed);
    ExpectError("[StandIns] store.sqlite-wal cannot be used, and store.sqlite-shm is kept as store.sqlite-shm.bad; the "
                "store goes on from what its file holds. It is missing, though the store committed");

    EXPECT_EQ(Charges(), 0);
    EXPECT_EQ(Read(Companion("-shm.bad")), killed.at("-shm"));
}

TEST_F(StandInStoreTest, AnEmptiedStoreWhoseLogHoldsItsWritesIsKeptAsideWithIt) {
    auto killed = Killed();
    const std::string log = killed.at("-wal");
    killed[""] = "";
    Restore(killed);
    ExpectError("[StandIns] store.sqlite cannot be read, and is kept as store.sqlite.bad; a new one takes its place. "
                "It is empty, and its log holds");

    StandInStore().Set("charged-payments", "after", "gems");
    EXPECT_EQ(StandInStore().Get("charged-payments", "after"), "gems");
    EXPECT_EQ(Read(File().string() + ".bad-wal"), log);
    EXPECT_EQ(Read(File().string() + ".bad"), "");
}

TEST_F(StandInStoreTest, ADamagedIndexOfTheLogIsKeptAsideAndTheLogTakenWhole) {
    auto killed = Killed();
    std::string& index = killed["-shm"];
    for (std::size_t at = 16; at < 96; at += 8) {
        index[at] = static_cast<char>(index[at] ^ 0x5A);
    }
    const std::string damaged = index;
    Restore(killed);
    ExpectError("[StandIns] store.sqlite-shm cannot be used, and is kept as store.sqlite-shm.bad; the store makes a "
                "new one.");

    EXPECT_EQ(Charges(), 4);
    EXPECT_EQ(Read(Companion("-shm.bad")), damaged);
}

} // namespace
} // namespace StandIns
