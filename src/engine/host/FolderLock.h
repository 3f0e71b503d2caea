#pragma once

#include "engine/platform/FileSystem.h"

namespace Engine {

/// Keeps other copies of the program off a data folder, for as long as it lives or until its process dies.
class FolderLock {
public:
    /// Makes the folder if need be. Throws when someone else holds it, and, as `PrepareDataFolder` does for the
    /// folders inside, when the folder refuses a write or is not a folder at all.
    FolderLock(FileSystem& files, const Path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor = -1;
};

/// Readies the data folder for a run, once its lock is held. What lies in the place of one of the `folders` that the
/// game keeps in it, such as a file, is set aside as a damaged file is, and the folder is made. Each of them, like the
/// data folder itself, must take a write: throws a `FileError` when one refuses it, as on a read-only mount or without
/// the right to write there, since nothing of the run would be kept. A full disk is no reason not to play.
void PrepareDataFolder(FileSystem& files, const Path& folder, const std::vector<std::string>& folders);

} // namespace Engine
