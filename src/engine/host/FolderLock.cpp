#include "engine/host/FolderLock.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {
namespace {

/// Sets aside what lies where a file or a folder of the data folder belongs, with an error, unless it is of that kind.
void MakeWay(FileSystem& files, const Path& path, bool isFolder) {
    if (!files.Exists(path) || (isFolder ? files.IsDirectory(path) : files.IsFile(path))) {
        return;
    }
    const std::string_view kind = files.IsDirectory(path) ? "a folder"
                                  : files.IsFile(path)    ? "a file"
                                  : isFolder              ? "not a folder"
                                                          : "not a file";
    const std::optional<Path> aside = files.KeepAside(path);
    Log::Error("[Host] {} cannot be used, and is {}; a new one takes its place. It is {}.", path.filename().string(),
               aside
                   ? "kept as " + aside->filename().string()
                   : fmt::format("removed, since {} damaged copies of it are kept already", FileSystem::DamagedCopies),
               kind);
}

/// Throws when the folder refuses to take a file, as a read-only one does.
void ProbeWrite(FileSystem& files, const Path& folder) {
    const Path probe = folder / ".write-check";
    try {
        files.Write(probe, "");
        files.Remove(probe);
    } catch (const FileError& error) {
        const std::error_code code = error.Code;
        if (code == std::errc::read_only_file_system || code == std::errc::permission_denied ||
            code == std::errc::operation_not_permitted) {
            throw FileError("write in", folder, code);
        }
        // Such as a full disk, which the game copes with as it goes.
    }
}

/// Throws when what lies in the data folder's place is not a folder, such as a file, or a link to nothing, which
/// would otherwise be reported as being there. It is the player's to mend: nothing is set aside or made through it.
void RequireFolder(FileSystem& files, const Path& folder) {
    if (!files.Exists(folder) || files.IsDirectory(folder)) {
        return;
    }
    std::error_code code;
    const std::filesystem::file_type type = std::filesystem::status(folder, code).type();
    const std::string_view what = type == std::filesystem::file_type::not_found ? "not there"
                                  : type == std::filesystem::file_type::regular ? "a file"
                                                                                : "not a folder";
    const Path target = std::filesystem::read_symlink(folder, code);
    throw StateError("Cannot keep the game in {}, since it is {}. Choose another folder with --data-dir.",
                     folder.string(),
                     code ? std::string(what) : fmt::format("a link to {}, which is {}", target.string(), what));
}

} // namespace

FolderLock::FolderLock(FileSystem& files, const Path& folder) {
    RequireFolder(files, folder);
    files.CreateDirectories(folder);
    // Before the lock, which would otherwise name itself rather than the folder that takes no file.
    ProbeWrite(files, folder);
    const Path file = folder / "lock";
    MakeWay(files, file, false);
    _descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (_descriptor < 0) {
        throw FileError("open", file, {errno, std::generic_category()});
    }
    // Any other failure is a file system without locks, which is no reason not to play.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw StateError("Another copy of the game is using {}. Close it, or choose another folder with --data-dir.",
                         folder.string());
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

void PrepareDataFolder(FileSystem& files, const Path& folder, const std::vector<std::string>& folders) {
    for (const std::string& name : folders) {
        MakeWay(files, folder / name, true);
        files.CreateDirectories(folder / name);
        ProbeWrite(files, folder / name);
    }
}

} // namespace Engine
