/*
 * Goes through the start of a run on a temporary folder: first FolderLock on the root, then
 * PrepareDataFolder for the folders in it. Whatever stands in the place of the lock or of a folder
 * is renamed with ".bad" and replaced. A folder that refuses writing stops the start with an error
 * that names it, while a full disk does not. A root that is no folder is refused and left
 * untouched.
 */
#include "engine/host/FolderLock.h"
#include "tests/kit/LogWatcher.h"
#include "tests/kit/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

/// Refuses to make anything directly inside one folder, with the given error, as a read-only mount or a folder
/// without the right to write in it does.
class RefusingDisk final : public FileSystem {
public:
    RefusingDisk(Path folder, std::errc code) : _folder(std::move(folder)), _code(code) {}

private:
    void BeforeStep(std::string_view action, const Path& path) override {
        // Only direct children of the folder are refused, and only when they are created or
        // opened. With the root refused, "lock" in it fails, while a file inside "game" would
        // still pass.
        if (path.parent_path() == _folder && (action == "create" || action == "open")) {
            throw FileError(action, path, std::make_error_code(_code));
        }
    }

    Path _folder;
    std::errc _code;
};

const std::vector<std::string> Folders = {"game", "stand-ins"};

TEST(DataFolder, WhatLiesInThePlaceOfItsLockOrItsFoldersIsSetAsideAndTheRunGoesOn) {
    const Kit::TemporaryFolder data;
    Kit::LogWatcher log;
    const Path& root = data.GetPath();
    data.Write("lock/inside", "a folder");
    data.Write("game", "a file");
    std::filesystem::create_symlink("/dev/zero", root / "stand-ins");
    // The errors are announced before the code that logs them runs, since the watcher fails the
    // test for any it was not told of.
    for (const std::string_view name : {"lock", "game", "stand-ins"}) {
        log.ExpectError(fmt::format("[Host] {} cannot be used, and is kept as {}.bad; a new one takes its place. It "
                                    "is {}.",
                                    name, name,
                                    name == "lock"   ? "a folder"
                                    : name == "game" ? "a file"
                                                     : "not a folder"));
    }

    FileSystem files;
    // Has to stay alive to the end of the test: the second lock further down is refused because
    // this one is still held.
    const FolderLock lock(files, root);
    PrepareDataFolder(files, root, Folders);

    EXPECT_TRUE(files.IsFile(root / "lock"));
    EXPECT_TRUE(files.IsDirectory(root / "game"));
    EXPECT_TRUE(files.IsDirectory(root / "stand-ins"));
    EXPECT_EQ(files.Read(root / "lock.bad" / "inside"), "a folder");
    EXPECT_EQ(files.Read(root / "game.bad"), "a file");
    EXPECT_TRUE(std::filesystem::is_symlink(root / "stand-ins.bad"));
    // The outer parentheses keep the comma between the braces from splitting the macro's
    // arguments.
    EXPECT_THROW((FolderLock{files, root}), StateError) << "the lock still keeps other copies off";
    EXPECT_EQ(files.List(root / "game").size(), 0u) << "the look at whether it takes a write leaves nothing";
}

TEST(DataFolder, OneThatRefusesAWriteStopsTheStartNamedAsTheOthersAreWhileAFullDiskDoesNot) {
    for (const std::string_view folder : {"", "game", "stand-ins"}) {
        SCOPED_TRACE(folder);
        for (const std::errc code : {std::errc::read_only_file_system, std::errc::permission_denied}) {
            const Kit::TemporaryFolder data;
            const Path refused = folder.empty() ? data.GetPath() : data.GetPath() / folder;
            // As an earlier run left it.
            for (const std::string& name : Folders) {
                std::filesystem::create_directories(data.GetPath() / name);
            }
            RefusingDisk disk(refused, code);
            try {
                // Both calls stand in the try block, since the refusal may meet either: with the
                // root refused, the lock file already cannot be made.
                const FolderLock lock(disk, data.GetPath());
                PrepareDataFolder(disk, data.GetPath(), Folders);
                ADD_FAILURE() << "the start went on";
            } catch (const FileError& error) {
                EXPECT_EQ(error.Code, std::make_error_code(code));
                // The message names the folder that refuses, not the file that was tried in it.
                EXPECT_EQ(error.what(), fmt::format("Cannot write in '{}': {}", refused.string(),
                                                    std::make_error_code(code).message()));
            }
        }
        const Kit::TemporaryFolder data;
        for (const std::string& name : Folders) {
            std::filesystem::create_directories(data.GetPath() / name);
        }
        RefusingDisk full(folder.empty() ? data.GetPath() : data.GetPath() / folder, std::errc::no_space_on_device);
        // Taking the lock has to work on the full disk as well. An exception here would fail the
        // test just as one from the next line would.
        const FolderLock lock(full, data.GetPath());
        EXPECT_NO_THROW(PrepareDataFolder(full, data.GetPath(), Folders));
    }
}

TEST(DataFolder, OneThatIsNoFolderIsNamedForWhatItIsAndLeftAsItIs) {
    const Kit::TemporaryFolder data;
    const Path nowhere = data.GetPath() / "nowhere";
    const Path file = data.Write("file", "saved");
    // The first and last paths become links below, while the middle one is the file itself and
    // needs no more.
    const struct {
        Path folder;
        std::string what;
    } cases[] = {
        {data.GetPath() / "to-nowhere", fmt::format("a link to {}, which is not there", nowhere.string())},
        {file, "a file"},
        {data.GetPath() / "to-file", fmt::format("a link to {}, which is a file", file.string())},
    };
    // A link may be made to a target that does not exist, and that is the case wanted here.
    std::filesystem::create_symlink(nowhere, cases[0].folder);
    std::filesystem::create_symlink(file, cases[2].folder);
    FileSystem files;
    for (const auto& [folder, what] : cases) {
        SCOPED_TRACE(folder.string());
        try {
            // The lock alone has to refuse the folder, so PrepareDataFolder is not called at all.
            const FolderLock lock(files, folder);
            ADD_FAILURE() << "the start went on";
        } catch (const StateError& error) {
            EXPECT_EQ(error.what(), fmt::format("Cannot keep the game in {}, since it is {}. Choose another folder "
                                                "with --data-dir.",
                                                folder.string(), what));
        }
    }
    // Creating a file or folder through the dangling link could have made its target.
    EXPECT_FALSE(files.Exists(nowhere)) << "nothing is made through the link";
    EXPECT_EQ(files.Read(file), "saved");
}

} // namespace
} // namespace Engine
