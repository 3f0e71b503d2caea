#pragma once

#include "engine/platform/FileSystem.h"
#include "engine/tasks/Task.h"

#include <functional>

namespace Core {

/// The game's files. A path is relative to the persistent-data folder unless it is absolute. A failure gives false or
/// none, and only the first of each kind in a run is logged. Once the main thread has used it, any thread may.
struct Persistence {
    using Text = std::optional<std::string>;
    using Lines = std::optional<std::vector<std::string>>;

    static Engine::Path FullPath(const Engine::Path& path = {});
    static bool Exists(const Engine::Path& path);

    /// With a byte-order mark. The file is at every moment wholly the old one or wholly the new.
    static bool Save(const Engine::Path& path, std::string_view text);
    static bool SaveBytes(const Engine::Path& path, std::string_view bytes);
    /// The same, for a folder that must be there already.
    static bool SaveThroughTemp(const Engine::Path& path, std::string_view text);

    // A missing file gives none, and is no failure.
    static Text Load(const Engine::Path& path);
    static Text LoadBytes(const Engine::Path& path);
    static Lines LoadLines(const Engine::Path& path);
    /// Read when waits next run, outside the caller's own work.
    static Engine::Task<Text> LoadAsync(Engine::Path path);
    static Engine::Task<Lines> LoadLinesAsync(Engine::Path path);

    // False when the source is missing, or the target is there and `override` is not set.
    static bool Move(const Engine::Path& source, const Engine::Path& target, bool override);
    static bool Copy(const Engine::Path& source, const Engine::Path& target, bool override);

    /// A file, or with `directory` a whole folder. Nothing there is a success.
    static bool Delete(const Engine::Path& path, bool directory = false);
    /// The entries directly inside that `predicate` accepts by their full path; all, without one.
    static void DeleteDirectoryContent(const Engine::Path& path,
                                       const std::function<bool(const Engine::Path&)>& predicate = {});

    static void LogException(const std::exception& exception);
};

using Persistent = Persistence;

} // namespace Core
