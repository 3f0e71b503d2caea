/*
 * Tests how saving, appending and reading behave when the disk fails or when something other than
 * a regular file is in the way. WatchedDisk overrides hooks that FileSystem calls within those
 * operations: it records the steps, can fail one by name, and can run out of room. Each test works
 * in a folder of its own, created before and removed after it. The writes that go through are
 * real, so the tests check both the recorded order and what is left in the folder.
 */
#include "engine/platform/FileSystem.h"
#include "tests/kit/LogWatcher.h"
#include "tests/kit/PipeWatch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <limits>

#include <sys/stat.h>

namespace Engine {
namespace {

/// Notes each step, and each flush with whether it forced out a folder or a file.
class WatchedDisk final : public FileSystem {
public:
    std::vector<std::string> Steps;
    std::string FailingStep;
    std::size_t Room = std::numeric_limits<std::size_t>::max();

private:
    void BeforeStep(std::string_view action, const Path& path) override {
        // Recorded before the throw, so the failing step is listed too, although it is not carried
        // out.
        Steps.push_back(fmt::format("{} {}", action, path.filename().string()));
        if (action == FailingStep) {
            throw FileError(action, path, std::make_error_code(std::errc::no_space_on_device));
        }
    }

    /// Takes what there is room for, then refuses, as a full disk does.
    long WriteSome(int descriptor, std::string_view bytes) override {
        if (Room == 0) {
            // Fails as write does, with -1 and the reason in errno.
            errno = ENOSPC;
            return -1;
        }
        // May take less than it was given. With Room at 7, nine bytes first write 7, and the next
        // call finds no room.
        const long count = FileSystem::WriteSome(descriptor, bytes.substr(0, Room));
        // A failed write returns -1, which must not be subtracted: it would raise Room.
        Room -= static_cast<std::size_t>(std::max(count, 0L));
        return count;
    }

    bool Flush(int descriptor) override {
        struct stat status{};
        fstat(descriptor, &status);
        Steps.push_back(S_ISDIR(status.st_mode) ? "forced folder" : "forced file");
        return FileSystem::Flush(descriptor);
    }
};

class FileSystemTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs side by side out of each other's folder.
        _folder = std::filesystem::temp_directory_path() /
                  fmt::format("files-{}-{}", getpid(), testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_folder);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    Path _folder;
};

TEST_F(FileSystemTest, AnAtomicWriteForcesOutTheFolderOnceTheFileIsRenamed) {
    WatchedDisk disk;
    disk.WriteAtomically(_folder / "saved.json", "new");
    // The bytes are forced out before the rename, or a crash could leave the new name on an
    // incomplete file. The folder is forced out after it, because the rename itself is a change to
    // the folder.
    EXPECT_THAT(disk.Steps, testing::ElementsAre("create saved.json.tmp", "write saved.json.tmp",
                                                 "flush saved.json.tmp", "forced file", "rename saved.json.tmp",
                                                 "sync " + _folder.filename().string(), "forced folder"));
    EXPECT_EQ(disk.Read(_folder / "saved.json"), "new");
}

TEST_F(FileSystemTest, AWriteThatFailsLeavesTheOldFileAndNoTemporaryOne) {
    for (const char* step : {"write", "flush", "rename"}) {
        SCOPED_TRACE(step);
        WatchedDisk disk;
        // Written before the failure is set, so there is an old file to lose.
        disk.WriteAtomically(_folder / "saved.json", "old");
        disk.FailingStep = step;
        EXPECT_THROW(disk.WriteAtomically(_folder / "saved.json", "new"), FileError);
        EXPECT_EQ(disk.Read(_folder / "saved.json"), "old");
        EXPECT_FALSE(disk.IsFile(_folder / "saved.json.tmp"));
    }
}

TEST_F(FileSystemTest, AnAppendThatTheDiskCannotHoldWholeLeavesTheFileAsItWas) {
    WatchedDisk disk;
    const Path log = _folder / "calls.jsonl";
    disk.Append(log, "one\n");
    // Room for nothing, for one byte, and for all but two of the nine: what was written has to be
    // taken back.
    for (const std::size_t room : {0, 1, 7}) {
        SCOPED_TRACE(room);
        disk.Room = room;
        EXPECT_THROW(disk.Append(log, "two, cut\n"), FileError);
        EXPECT_EQ(disk.Read(log), "one\n");
    }
    disk.Room = std::numeric_limits<std::size_t>::max();
    // An append after the failures lands right behind the first line.
    disk.Append(log, "three\n");
    EXPECT_EQ(disk.Read(log), "one\nthree\n");
}

TEST_F(FileSystemTest, DamagedCopiesKeepTheirNamesAndTheFirstOnesAreKept) {
    FileSystem disk;
    const Path file = _folder / "Inventory.json";
    // One round more than there are names for. The last copy gets no name and is dropped, so the
    // earliest damage is what remains.
    for (int damage = 1; damage <= FileSystem::DamagedCopies + 1; ++damage) {
        disk.Write(file, std::to_string(damage));
        const std::optional<Path> aside = disk.KeepAside(file);
        EXPECT_FALSE(disk.IsFile(file));
        EXPECT_EQ(aside.has_value(), damage <= FileSystem::DamagedCopies);
    }
    std::vector<std::string> kept;
    for (const Path& entry : disk.List(_folder)) {
        kept.push_back(entry.filename().string() + " " + disk.Read(entry));
    }
    EXPECT_THAT(kept, testing::ElementsAre("Inventory.json.bad 1", "Inventory.json.bad-2 2", "Inventory.json.bad-3 3",
                                           "Inventory.json.bad-4 4", "Inventory.json.bad-5 5"));
}

/// What a file's place may hold instead, as damage or a prank leaves it.
const std::vector<std::pair<std::string_view, std::function<void(const Path&)>>> NotFiles = {
    {"a folder", [](const Path& path) { std::filesystem::create_directories(path / "inside"); }},
    {"a pipe", [](const Path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
    {"a link to an endless device", [](const Path& path) { std::filesystem::create_symlink("/dev/zero", path); }},
};

TEST_F(FileSystemTest, WhatLiesInThePlaceOfTheTemporaryFileIsSetAsideAndTheWriteLands) {
    FileSystem disk;
    Kit::LogWatcher log;
    const Path file = _folder / "saved.json";
    const Path temporary = _folder / "saved.json.tmp";
    for (const auto& [kind, make] : NotFiles) {
        SCOPED_TRACE(kind);
        // Clears both names, since the round before left something under each.
        disk.Remove(file);
        disk.Remove(_folder / "saved.json.tmp.bad");
        make(temporary);
        log.ExpectError("[Files] saved.json.tmp was in the way of a save, and is kept as saved.json.tmp.bad. It is");

        // Opening a pipe can block until its other end opens; the watch tells whether the write
        // got caught in that.
        Kit::PipeWatch watch({temporary});
        EXPECT_NO_THROW(disk.WriteAtomically(file, "new"));
        EXPECT_FALSE(watch.Stop()) << "the write waited on the pipe";
        EXPECT_TRUE(disk.IsFile(file));
        EXPECT_EQ(disk.Read(file), "new");
        // Looks at the entry itself and does not follow a link to the device.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(_folder / "saved.json.tmp.bad")));
    }
}

TEST_F(FileSystemTest, NoBytesGoToOrComeFromWhatIsNoFileNorWaitForIt) {
    FileSystem disk;
    const Path file = _folder / "calls.jsonl";
    for (const auto& [kind, make] : NotFiles) {
        SCOPED_TRACE(kind);
        disk.Remove(file);
        make(file);
        Kit::PipeWatch watch({file});
        EXPECT_THROW(disk.Append(file, "line\n"), FileError);
        EXPECT_THROW(disk.Write(file, "bytes"), FileError);
        try {
            disk.Read(file);
            ADD_FAILURE() << "read";
        } catch (const FileError& error) {
            const bool isFolder = kind == "a folder";
            EXPECT_EQ(error.what(), fmt::format("Cannot read '{}': {}", file.string(),
                                                isFolder ? "Is a directory" : "not a regular file"));
            // A folder keeps the system's own error, while the pipe and the device share
            // NotARegularFile.
            EXPECT_EQ(error.Code, isFolder ? std::make_error_code(std::errc::is_a_directory) : NotARegularFile());
        }
        EXPECT_FALSE(watch.Stop()) << "the write or the read waited on the pipe";
    }
}

TEST_F(FileSystemTest, AReadRefusesMoreThanItsLimit) {
    FileSystem disk;
    const Path file = _folder / "level.json";
    disk.Write(file, "12345");
    // The limit is inclusive: five bytes pass at 5 and fail at 4, with an error rather than a
    // shortened text.
    EXPECT_EQ(disk.Read(file, 5), "12345");
    EXPECT_EQ(disk.Read(file), "12345");
    try {
        disk.Read(file, 4);
        ADD_FAILURE() << "read past its limit";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Code, std::make_error_code(std::errc::file_too_large));
    }
}

} // namespace
} // namespace Engine
