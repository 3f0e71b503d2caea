#include "engine/host/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine {

FolderLock::FolderLock(const Path& folder) {
    FileSystem().CreateDirectories(folder);
    const Path file = folder / "lock";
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

} // namespace Engine
