#pragma once

#include "engine/platform/FileSystem.h"
#include "foundation/Core.Common/Common.h"

#include <functional>

struct sqlite3;

namespace StandIns {

using namespace Core;

/// What the stand-ins keep from run to run, as texts by section and key. It lies beside the persistent-data folder, so
/// it outlasts a reinstall as a server's data would.
class StandInStore final : public Object {
public:
    static constexpr std::string_view FolderName = "stand-ins";
    /// Holds the store and the stand-ins' other files.
    static Path Folder();

    /// A damaged file is kept aside with its journals, as the game's own files are, and a new one takes its place. A
    /// file that cannot be used for another reason, as on a disk that refuses it, is logged, and memory serves for
    /// this run.
    StandInStore();
    ~StandInStore() override;

    // Each throws an `Error` when the database fails.
    std::optional<std::string> Get(std::string_view section, std::string_view key);
    /// In the order of the keys.
    std::vector<std::pair<std::string, std::string>> List(std::string_view section);
    void Set(std::string_view section, std::string_view key, std::string_view value);
    void Remove(std::string_view section, std::string_view key);
    void Clear(std::string_view section);

    /// A GUID that is made on first use and then kept.
    std::string LastingId(std::string_view section, std::string_view key);
    /// Runs `writes`, whose changes are then all kept or, when it throws, none of them. Rethrows.
    void Together(const std::function<void()>& writes);

private:
    using Rows = std::vector<std::vector<std::string>>;

    void Open(const std::string& file);
    /// Closes the file, and moves it and its journals out of the way.
    void KeepAside(const Path& file, std::string_view reason);
    Rows Run(const char* sql, std::initializer_list<std::string_view> arguments = {});

    sqlite3* _database = nullptr;
};

} // namespace StandIns
