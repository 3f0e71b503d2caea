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
    for (const std::string_view name : {"lock", "game", "stand-ins"}) {
        log.ExpectError(fmt::format("[Host] {} cannot be used, and is kept as {}.bad; a new one takes its place. It "
                                    "is {}.",
                                    name, name,
                                    name == "lock"   ? "a folder"
                                    : name == "game" ? "a file"
                                                     : "not a folder"));
    }

    FileSystem files;
    const FolderLock lock(root);
    PrepareDataFolder(files, root, Folders);

    EXPECT_TRUE(files.IsFile(root / "lock"));
    EXPECT_TRUE(files.IsDirectory(root / "game"));
    EXPECT_TRUE(files.IsDirectory(root / "stand-ins"));
    EXPECT_EQ(files.Read(root / "lock.bad" / "inside"), "a folder");
    EXPECT_EQ(files.Read(root / "game.bad"), "a file");
    EXPECT_TRUE(std::filesystem::is_symlink(root / "stand-ins.bad"));
    EXPECT_THROW(FolderLock{root}, StateError) << "the lock still keeps other copies off";
    EXPECT_EQ(files.List(root / "game").size(), 0u) << "the look at whether it takes a write leaves nothing";
}

TEST(DataFolder, OneThatRefusesAWriteStopsTheStartWithItsReasonWhileAFullDiskDoesNot) {
    for (const std::string_view folder : {"", "game", "stand-ins"}) {
        SCOPED_TRACE(folder);
        const Kit::TemporaryFolder data;
        const Path refused = folder.empty() ? data.GetPath() : data.GetPath() / folder;
        const FolderLock lock(data.GetPath());
        for (const std::string& name : Folders) {
            std::filesystem::create_directories(data.GetPath() / name);
        }
        for (const std::errc code : {std::errc::read_only_file_system, std::errc::permission_denied}) {
            RefusingDisk disk(refused, code);
            try {
                PrepareDataFolder(disk, data.GetPath(), Folders);
                ADD_FAILURE() << "the start went on";
            } catch (const FileError& error) {
                EXPECT_EQ(error.Code, std::make_error_code(code));
                EXPECT_NE(std::string(error.what()).find(refused.string()), std::string::npos) << error.what();
            }
        }
        RefusingDisk full(refused, std::errc::no_space_on_device);
        EXPECT_NO_THROW(PrepareDataFolder(full, data.GetPath(), Folders));
    }
}

} // namespace
} // namespace Engine
