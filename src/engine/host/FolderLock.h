#pragma once

#include "engine/platform/FileSystem.h"

namespace Engine {

/// Keeps other copies of the program off a data folder, for as long as it lives or until its process dies.
class FolderLock {
public:
    /// Makes the folder if need be. Throws when someone else holds it.
    explicit FolderLock(const Path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int _descriptor = -1;
};

} // namespace Engine
