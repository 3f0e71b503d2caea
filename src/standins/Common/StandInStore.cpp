#include "standins/Common/StandInStore.h"

#include "engine/platform/Platform.h"
#include "standins/Common/StoreLog.h"

#include <sqlite3.h>

namespace StandIns {

Path StandInStore::Folder() {
    return Platform::Current().DataFolder / FolderName;
}

namespace {

/// What the database says of a file that is not one of its own, or that it finds damaged.
class DamagedStore final : public Error {
public:
    using Error::Error;
};

/// The journals that the database keeps beside its file.
constexpr std::initializer_list<std::string_view> Journals = {"-wal", "-shm", "-journal"};

constexpr std::size_t LongestReason = 512;

std::string WhereKept(const std::optional<Path>& aside) {
    return aside ? "kept as " + aside->filename().string()
                 : fmt::format("removed, since {} damaged copies of it are kept already", FileSystem::DamagedCopies);
}

/// Moves the journals that the database cannot use out of its way, each with one error, before it opens them: a pipe
/// would hold the start for ever, and a folder would keep the store from the disk. Throws an `Error` when one cannot
/// be moved, so that the store is not opened over it.
void MakeWayForJournals(const Path& file) {
    FileSystem& files = *Platform::Current().Files;
    // One error for what goes aside together: `named`, if it is there, and what goes along with it. Once they are
    // aside, `then` says how the store goes on.
    const auto keepAside = [&](const Path& named, const std::vector<Path>& damaged, std::string_view reason,
                               const std::function<std::string()>& then) {
        std::vector<std::string> kept;
        for (const Path& path : damaged) {
            std::optional<Path> aside;
            try {
                aside = files.KeepAside(path);
            } catch (const FileError& error) {
                throw Error("{} cannot be used, nor set aside. {} {}", path.filename().string(),
                            Excerpt(reason, LongestReason), error.what());
            }
            const std::string name = path.filename().string();
            kept.push_back(path == named  ? "is " + WhereKept(aside)
                           : kept.empty() ? name + " is " + WhereKept(aside)
                                          : name + " " + WhereKept(aside));
        }
        Log::Error("[StandIns] {} cannot be used, and {}; the store {}. {}", named.filename().string(),
                   Join(kept, ", and "), then(), Excerpt(reason, LongestReason));
    };

    const Path rollback = file.string() + "-journal";
    if (files.Exists(rollback) && !files.IsFile(rollback)) {
        keepAside(rollback, {rollback}, files.IsDirectory(rollback) ? "It is a folder." : "It is not a file.",
                  [] { return "goes on without it"; });
    }
    const LogReport report = CheckLog(file);
    const Path log = file.string() + "-wal";
    const Path index = file.string() + "-shm";
    if (report.LogDamage) {
        // The index describes the log, and goes along with it.
        std::vector<Path> damaged;
        std::ranges::copy_if(std::initializer_list<Path>{log, index}, std::back_inserter(damaged),
                             [&](const Path& path) { return files.Exists(path); });
        keepAside(log, damaged, *report.LogDamage, [&] {
            if (report.SoundHead.empty()) {
                return std::string("goes on from what its file holds");
            }
            // The database would have taken the sound frames at the head of the log: they are kept too.
            try {
                files.Write(log, report.SoundHead);
                return fmt::format("goes on with the writes of its first {} frames", report.CommittedFrames);
            } catch (const FileError& error) {
                Guarded([&] { files.Remove(log); });
                return fmt::format("goes on from what its file holds, since its first {} frames cannot be kept ({})",
                                   report.CommittedFrames, error.what());
            }
        });
    } else if (report.IndexDamage) {
        keepAside(index, {index}, *report.IndexDamage, [] { return "makes a new one"; });
    }
    std::error_code unknown;
    if (!report.LogDamage && report.CommittedFrames > 0 && files.IsFile(file) &&
        std::filesystem::file_size(file, unknown) == 0 && !unknown) {
        // The database would take the empty file for a new store, and delete the log with all that it holds.
        throw DamagedStore("It is empty, and its log holds {} frames of writes.", report.CommittedFrames);
    }
}

} // namespace

StandInStore::StandInStore() {
    const Path file = Folder() / "store.sqlite";
    try {
        Platform::Current().Files->CreateDirectories(Folder());
        try {
            Open(file);
        } catch (const DamagedStore& damage) {
            KeepAside(file, damage.what());
            Open(file);
        }
    } catch (const Error& error) {
        Log::Warning("[StandIns] Nothing will be kept after this run: {}", error.what());
        Open(":memory:");
    }
}

StandInStore::~StandInStore() {
    sqlite3_close(_database);
}

void StandInStore::Open(const std::string& file) {
    sqlite3_close(_database);
    _database = nullptr;
    FileSystem& files = *Platform::Current().Files;
    if (file != ":memory:" && files.Exists(file) && !files.IsFile(file)) {
        throw DamagedStore("It is {}.", files.IsDirectory(file) ? "a folder" : "not a file");
    }
    if (file != ":memory:") {
        MakeWayForJournals(file);
    }
    if (sqlite3_open(file.c_str(), &_database) != SQLITE_OK) {
        throw Error("Cannot open {}: {}", file, sqlite3_errmsg(_database));
    }
    // A write then never makes a frame wait for the disk, and a power cut loses at most the last few.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    // Damage in a page that the first requests do not read would otherwise stop the game later, at every start.
    const Rows problems = Run("PRAGMA quick_check");
    if (problems.empty() || problems[0].empty() || problems[0][0] != "ok") {
        throw DamagedStore("{}", problems.empty() || problems[0].empty() ? "It cannot be checked." : problems[0][0]);
    }
    Run("CREATE TABLE IF NOT EXISTS entries (section TEXT, key TEXT, value TEXT, PRIMARY KEY (section, key))");
}

void StandInStore::KeepAside(const Path& file, std::string_view reason) {
    // Closing would otherwise fold the journal into the file, and change what is kept of the damage.
    if (_database) {
        sqlite3_db_config(_database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    sqlite3_close(_database);
    _database = nullptr;
    const std::optional<Path> aside = Platform::Current().Files->KeepAside(file, Journals);
    Log::Error("[StandIns] {} cannot be read, and is {}; a new one takes its place. {}", file.filename().string(),
               WhereKept(aside), Excerpt(reason, LongestReason));
}

StandInStore::Rows StandInStore::Run(const char* sql, std::initializer_list<std::string_view> arguments) {
    sqlite3_stmt* statement = nullptr;
    int status = sqlite3_prepare_v2(_database, sql, -1, &statement, nullptr);
    const Finally finalize([&] { sqlite3_finalize(statement); });

    int position = 0;
    for (const std::string_view text : arguments) {
        if (status == SQLITE_OK) {
            status = sqlite3_bind_text64(statement, ++position, text.empty() ? "" : text.data(), text.size(),
                                         SQLITE_STATIC, SQLITE_UTF8);
        }
    }

    Rows rows;
    while ((status == SQLITE_OK || status == SQLITE_ROW) && (status = sqlite3_step(statement)) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            row.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
        }
    }
    if (status != SQLITE_DONE) {
        const int code = sqlite3_errcode(_database) & 0xFF;
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) {
            throw DamagedStore("The stand-ins' store failed: {}", sqlite3_errmsg(_database));
        }
        throw Error("The stand-ins' store failed: {}", sqlite3_errmsg(_database));
    }
    return rows;
}

std::optional<std::string> StandInStore::Get(std::string_view section, std::string_view key) {
    Rows rows = Run("SELECT value FROM entries WHERE section = ? AND key = ?", {section, key});
    return rows.empty() ? std::nullopt : std::optional(std::move(rows[0][0]));
}

std::vector<std::pair<std::string, std::string>> StandInStore::List(std::string_view section) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (auto& row : Run("SELECT key, value FROM entries WHERE section = ? ORDER BY key", {section})) {
        entries.emplace_back(std::move(row[0]), std::move(row[1]));
    }
    return entries;
}

void StandInStore::Set(std::string_view section, std::string_view key, std::string_view value) {
    Run("INSERT OR REPLACE INTO entries VALUES (?, ?, ?)", {section, key, value});
}

void StandInStore::Remove(std::string_view section, std::string_view key) {
    Run("DELETE FROM entries WHERE section = ? AND key = ?", {section, key});
}

void StandInStore::Clear(std::string_view section) {
    Run("DELETE FROM entries WHERE section = ?", {section});
}

void StandInStore::Together(const std::function<void()>& writes) {
    Run("BEGIN IMMEDIATE");
    try {
        writes();
        Run("COMMIT");
    } catch (...) {
        // A failed commit may have ended the transaction already.
        if (sqlite3_get_autocommit(_database) == 0) {
            Guarded([&] { Run("ROLLBACK"); });
        }
        throw;
    }
}

std::string StandInStore::LastingId(std::string_view section, std::string_view key) {
    std::optional<std::string> id = Get(section, key);
    if (!id) {
        id = Random().Guid();
        Set(section, key, *id);
    }
    return *id;
}

} // namespace StandIns
