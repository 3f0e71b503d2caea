#pragma once

#include "engine/core/Errors.h"

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <vector>

namespace Engine {

using Path = std::filesystem::path;

class FileError : public Error {
public:
    FileError(std::string_view action, const Path& path, std::error_code code);

    std::error_code Code;
};

/// What `FileSystem::Read` gives for a device, a pipe or anything else that is not a regular file.
std::error_code NotARegularFile();

/// The disk. Any thread may use it, and every failure is a `FileError`.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    bool IsFile(const Path& path) const;
    bool IsDirectory(const Path& path) const;
    /// Anything at all: a file, a folder, a link even to nothing.
    bool Exists(const Path& path) const;
    /// What lies directly inside, sorted; nothing for a folder that is not there.
    std::vector<Path> List(const Path& directory);

    /// Refuses what is not a regular file, such as a device, which may never end, or a pipe, which may never
    /// answer, and with `limit` a file of more bytes than that.
    std::string Read(const Path& path, std::optional<std::uintmax_t> limit = std::nullopt);
    /// Returns once the bytes are on the disk.
    void Write(const Path& path, std::string_view bytes);
    /// Whenever it is stopped, the file holds wholly the old bytes or wholly the new, and once it returns the new ones
    /// survive a power cut. Makes the folder if need be. A failure leaves no temporary file.
    void WriteAtomically(const Path& path, std::string_view bytes);
    /// Adds to the end of the file, which it makes if need be. Returns once the system has the bytes, without waiting
    /// for the device: for logs, where losing the last lines in a crash does no harm. The bytes land whole or, when
    /// the disk refuses some of them, as when it is full, the file is cut back to what it held before.
    void Append(const Path& path, std::string_view bytes);

    void CreateDirectories(const Path& directory);
    /// Replaces a file at `to` in one step.
    void Rename(const Path& from, const Path& to);
    /// Forces out what the folder lists, such as a file just renamed into it.
    void SyncDirectory(const Path& directory);
    /// A file, or a folder with all that is in it. Nothing there is no failure.
    void Remove(const Path& path);
    /// Marks a file or folder as changed now, as a cache that keeps what was used last reads it.
    void Touch(const Path& path);
    static constexpr int DamagedCopies = 5;
    /// Moves a file that cannot be read out of the way, to the first free name of "<name>.bad", "<name>.bad-2" up to
    /// "<name>.bad-5", so that nothing later replaces it. Where it went; none when all those names are taken, and it
    /// has been removed instead. What lies in the place of a file, such as a folder, goes the same way. The files
    /// named by adding one of `companions` to its name, such as a database's journal, go along with it, under the new
    /// name with the same addition.
    std::optional<Path> KeepAside(const Path& path, std::initializer_list<std::string_view> companions = {});

protected:
    /// Called before each single step; a test throws from it to play a failing disk.
    virtual void BeforeStep(std::string_view /*action*/, const Path& /*path*/) {}
    /// Forces an open file's bytes out to the device.
    virtual bool Flush(int descriptor);
    /// One call to the system's write: how many bytes it took, or -1 with `errno` set.
    virtual long WriteSome(int descriptor, std::string_view bytes);

private:
    /// Waits for the device unless it appends.
    void Put(const Path& path, std::string_view bytes, bool append);
};

/// `root / relative`, or none if that is not strictly inside `root`.
std::optional<Path> ResolveInside(const Path& root, std::string_view relative);

} // namespace Engine
