#include "engine/platform/FileSystem.h"

#include "engine/core/Finally.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <array>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

void Check(bool succeeded, std::string_view action, const Path& path) {
    if (!succeeded) {
        throw FileError(action, path, {errno, std::generic_category()});
    }
}

void Check(const std::error_code& code, std::string_view action, const Path& path) {
    if (code) {
        throw FileError(action, path, code);
    }
}

class FileCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "file"; }
    std::string message(int /*code*/) const override { return "not a regular file"; }
};

} // namespace

std::error_code NotARegularFile() {
    static const FileCategory category;
    return {1, category};
}

FileError::FileError(std::string_view action, const Path& path, std::error_code code)
    : Error("Cannot {} '{}': {}", action, path.string(), code.message()), Code(code) {}

bool FileSystem::IsFile(const Path& path) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool FileSystem::IsDirectory(const Path& path) const {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

bool FileSystem::Exists(const Path& path) const {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

std::vector<Path> FileSystem::List(const Path& directory) {
    std::vector<Path> paths;
    if (IsDirectory(directory)) {
        BeforeStep("list", directory);
        std::error_code code;
        for (std::filesystem::directory_iterator entry(directory, code), end; !code && entry != end;
             entry.increment(code)) {
            paths.push_back(entry->path());
        }
        Check(code, "list", directory);
    }
    std::ranges::sort(paths);
    return paths;
}

std::string FileSystem::Read(const Path& path, std::optional<std::uintmax_t> limit) {
    BeforeStep("read", path);
    // Without waiting, since opening a pipe waits for a writer.
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    Check(file >= 0, "read", path);
    const Finally closing([file] { close(file); });
    struct stat status{};
    Check(fstat(file, &status) == 0, "read", path);
    if (!S_ISREG(status.st_mode)) {
        throw FileError("read", path,
                        S_ISDIR(status.st_mode) ? std::make_error_code(std::errc::is_a_directory) : NotARegularFile());
    }
    std::string bytes;
    std::array<char, 16384> buffer;
    while (const ssize_t count = read(file, buffer.data(), buffer.size())) {
        Check(count > 0 || errno == EINTR, "read", path);
        bytes.append(buffer.data(), std::max<ssize_t>(count, 0));
        // Counted as it is read, since a file may grow meanwhile.
        if (limit && bytes.size() > *limit) {
            throw FileError("read", path, std::make_error_code(std::errc::file_too_large));
        }
    }
    return bytes;
}

void FileSystem::Write(const Path& path, std::string_view bytes) {
    Put(path, bytes, false);
}

void FileSystem::Append(const Path& path, std::string_view bytes) {
    Put(path, bytes, true);
}

void FileSystem::WriteAtomically(const Path& path, std::string_view bytes) {
    const Path temporary = path.string() + ".tmp";
    CreateDirectories(path.parent_path());
    if (Exists(temporary) && !IsFile(temporary)) {
        // Otherwise no save of the file could ever land.
        const std::string_view kind = IsDirectory(temporary) ? "a folder" : "not a file";
        const std::optional<Path> aside = KeepAside(temporary);
        Log::Error("[Files] {} was in the way of a save, and is {}. It is {}.", temporary.filename().string(),
                   aside ? "kept as " + aside->filename().string() : std::string("removed"), kind);
    }
    try {
        Write(temporary, bytes);
        Rename(temporary, path);
    } catch (const FileError&) {
        // What is left of it is of no use, and on a full disk it would take the room that the next try needs.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw;
    }
    // Until the folder is forced out too, a power cut may lose the rename.
    SyncDirectory(path.parent_path());
}

void FileSystem::CreateDirectories(const Path& directory) {
    if (!directory.empty() && !IsDirectory(directory)) {
        BeforeStep("create", directory);
        std::error_code code;
        std::filesystem::create_directories(directory, code);
        Check(code, "create", directory);
    }
}

void FileSystem::Rename(const Path& from, const Path& to) {
    BeforeStep("rename", from);
    Check(rename(from.c_str(), to.c_str()) == 0, "rename", from);
}

void FileSystem::SyncDirectory(const Path& directory) {
    const Path folder = directory.empty() ? Path(".") : directory;
    BeforeStep("sync", folder);
    const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Check(file >= 0, "sync", folder);
    const Finally closing([file] { close(file); });
    Check(Flush(file), "sync", folder);
}

void FileSystem::Remove(const Path& path) {
    BeforeStep("remove", path);
    std::error_code code;
    std::filesystem::remove_all(path, code);
    Check(code, "remove", path);
}

void FileSystem::Touch(const Path& path) {
    BeforeStep("touch", path);
    std::error_code code;
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), code);
    Check(code, "touch", path);
}

void FileSystem::Put(const Path& path, std::string_view bytes, bool append) {
    const std::string_view opening = append ? "open" : "create";
    BeforeStep(opening, path);
    // A pipe would make the open wait for a reader, and a device would take the bytes and keep none of them.
    const int file =
        open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | (append ? O_APPEND : O_TRUNC), 0644);
    Check(file >= 0, opening, path);
    const Finally closing([file] { close(file); });
    struct stat kind{};
    Check(fstat(file, &kind) == 0, opening, path);
    if (!S_ISREG(kind.st_mode)) {
        throw FileError(opening, path, std::make_error_code(std::errc::invalid_argument));
    }
    // Where an append began, so that one that fails halfway leaves no piece of itself for the next to run into.
    struct stat before{};
    const bool isSized = append && fstat(file, &before) == 0;
    try {
        BeforeStep("write", path);
        while (!bytes.empty()) {
            const long count = WriteSome(file, bytes);
            Check(count >= 0 || errno == EINTR, "write", path);
            bytes.remove_prefix(static_cast<std::size_t>(std::max<long>(count, 0)));
        }
    } catch (const FileError&) {
        // Should this fail too, the piece stays; the failure thrown says all the same that the append did not land.
        if (isSized) {
            [[maybe_unused]] const int cut = ftruncate(file, before.st_size);
        }
        throw;
    }
    if (!append) {
        BeforeStep("flush", path);
        Check(Flush(file), "flush", path);
    }
}

std::optional<Path> FileSystem::KeepAside(const Path& path, std::initializer_list<std::string_view> companions) {
    const auto isFree = [&](const Path& aside) {
        return !Exists(aside) && std::ranges::none_of(companions, [&](std::string_view companion) {
            return Exists(aside.string() + std::string(companion));
        });
    };
    for (int copy = 1; copy <= DamagedCopies; ++copy) {
        const Path aside = path.string() + (copy == 1 ? ".bad" : fmt::format(".bad-{}", copy));
        if (isFree(aside)) {
            // The companions first: the file alone in its place still has them, and is still seen as damaged.
            for (const std::string_view companion : companions) {
                if (const Path with = path.string() + std::string(companion); Exists(with)) {
                    Rename(with, aside.string() + std::string(companion));
                }
            }
            Rename(path, aside);
            return aside;
        }
    }
    // The first copies are kept rather than the latest: they hold what was there before the damage began.
    for (const std::string_view companion : companions) {
        Remove(path.string() + std::string(companion));
    }
    Remove(path);
    return std::nullopt;
}

bool FileSystem::Flush(int descriptor) {
    return fsync(descriptor) == 0;
}

long FileSystem::WriteSome(int descriptor, std::string_view bytes) {
    return static_cast<long>(write(descriptor, bytes.data(), bytes.size()));
}

std::optional<Path> ResolveInside(const Path& root, std::string_view relative) {
    if (relative.find('\0') != std::string_view::npos) {
        return std::nullopt;
    }
    const Path path = (root / relative).lexically_normal();
    const Path inside = path.lexically_relative(root.lexically_normal());
    return inside.empty() || *inside.begin() == ".." || *inside.begin() == "." ? std::nullopt : std::optional(path);
}

} // namespace Engine
