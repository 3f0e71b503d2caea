#include "standins/Common/StandInStore.h"

#include "engine/platform/Platform.h"

#include <sqlite3.h>

namespace StandIns {

Path StandInStore::Folder() {
    return Platform::Current().DataFolder / "stand-ins";
}

StandInStore::StandInStore() {
    try {
        Platform::Current().Files->CreateDirectories(Folder());
        Open(Folder() / "store.sqlite");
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
    if (sqlite3_open(file.c_str(), &_database) != SQLITE_OK) {
        throw Error("Cannot open {}: {}", file, sqlite3_errmsg(_database));
    }
    // A write then never makes a frame wait for the disk, and a power cut loses at most the last few.
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = NORMAL");
    Run("CREATE TABLE IF NOT EXISTS entries (section TEXT, key TEXT, value TEXT, PRIMARY KEY (section, key))");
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

std::string StandInStore::LastingId(std::string_view section, std::string_view key) {
    std::optional<std::string> id = Get(section, key);
    if (!id) {
        id = Random().Guid();
        Set(section, key, *id);
    }
    return *id;
}

} // namespace StandIns
