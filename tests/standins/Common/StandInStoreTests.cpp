#include "standins/Common/StandInStore.h"
#include "tests/kit/EngineTest.h"

namespace StandIns {
namespace {

class StandInStoreTest : public Kit::EngineTest {
protected:
    Path File() const { return StandInStore::Folder() / "store.sqlite"; }
    std::string Read(const Path& file) { return Platform::Current().Files->Read(file); }
    void Write(const Path& file, std::string_view bytes) { Platform::Current().Files->Write(file, bytes); }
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

} // namespace
} // namespace StandIns
