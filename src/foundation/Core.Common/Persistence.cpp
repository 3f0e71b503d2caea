#include "foundation/Core.Common/Persistence.h"

#include "engine/platform/Platform.h"
#include "foundation/Core.Common/Common.h"

#include <mutex>

namespace Core {
namespace {

/// How often a file's failures are logged in a run: the first of each spell, and the recovery that ends it, up to
/// this many spells, so that a disk whose room comes and goes names every file once or a few times, not every frame.
constexpr int SpellsLogged = 5;
/// How many files the log names failures of; those of any further ones are counted in one line.
constexpr std::size_t FilesLogged = 64;

struct FileReport {
    /// The spells of failure that have been logged.
    int Spells = 0;
    /// Whether the last use of the file failed.
    bool IsFailing = false;
};

struct Store {
    const Path root = Platform::Current().PersistentDataFolder();
    std::mutex mutex;
    /// By full path, each file whose failure has been logged.
    OrderedMap<std::string, FileReport> reports;
    /// Whether a file beyond `FilesLogged` has failed.
    bool isPastFiles = false;
};

FileSystem& Files() {
    return *Platform::Current().Files;
}

std::string_view KindOf(const std::exception& exception) {
    const auto* error = dynamic_cast<const FileError*>(&exception);
    if (!error) {
        return "Error";
    }
    if (error->Code == std::errc::permission_denied || error->Code == std::errc::operation_not_permitted) {
        return "AccessDenied";
    }
    return error->Code == std::errc::no_such_file_or_directory ? "NotFound" : "InputOutput";
}

/// The end of a spell of failure of the file, logged as its start was; the next failure begins a new spell.
void Recovered(const Path& path) {
    Store& store = PerRun<Store>();
    {
        const std::scoped_lock lock(store.mutex);
        FileReport* report = store.reports.Find(path.string());
        if (!report || !report->IsFailing) {
            return;
        }
        report->IsFailing = false;
    }
    Log::Info("[Persistent] {} can be used again", path.string());
}

/// What `operation` on `path` returns, or false or none if it fails.
template <class Operation>
auto Attempt(const Path& path, Operation operation) -> decltype(operation()) {
    try {
        auto result = operation();
        Recovered(Persistence::FullPath(path));
        return result;
    } catch (const std::exception& exception) {
        Persistence::LogException(exception, path);
        return {};
    }
}

/// A folder, or anything else that is not a file, where a file is to be read or written.
void MakeWayForFile(const Path& path) {
    const Path full = Persistence::FullPath(path);
    if (Files().Exists(full) && !Files().IsFile(full)) {
        Persistence::KeepAside(path, Files().IsDirectory(full) ? "It is a folder." : "It is not a file.",
                               "a file takes its place");
    }
}

/// The game's JSON files carry their digest; other texts, such as lists of lines, are kept as they are given.
bool IsSealed(const Path& path) {
    return path.extension() == ".json";
}

bool MayTransfer(const Path& source, const Path& target, bool override) {
    return Persistence::Exists(source) && (override || !Persistence::Exists(target));
}

} // namespace

Path Persistence::FullPath(const Path& path) {
    return path.empty() ? PerRun<Store>().root : PerRun<Store>().root / path;
}

bool Persistence::Exists(const Path& path) {
    return Files().IsFile(FullPath(path));
}

bool Persistence::Save(const Path& path, std::string_view text) {
    return SaveBytes(path, std::string(ByteOrderMark).append(IsSealed(path) ? Sealed(text) : std::string(text)));
}

bool Persistence::SaveBytes(const Path& path, std::string_view bytes) {
    MakeWayForFile(path);
    return Attempt(path, [&] {
        Files().WriteAtomically(FullPath(path), bytes);
        return true;
    });
}

bool Persistence::SaveThroughTemp(const Path& path, std::string_view text) {
    return Files().IsDirectory(FullPath(path).parent_path()) && Save(path, text);
}

Persistence::Text Persistence::Load(const Path& path) {
    return Check(path, LoadChecked(path));
}

Persistence::Text Persistence::Check(const Path& path, const Checked& read) {
    if (read.Seal == Seal::Broken) {
        // However well it still reads, a value in it may not be the one that was written: a digit of an amount, a
        // letter of a name. The file is kept as it is, and its reader takes it as its damage.
        KeepAside(path, NotAsWritten, "what could still be read is used");
    }
    return read.Content;
}

Persistence::Checked Persistence::LoadChecked(const Path& path) {
    const Text bytes = LoadBytes(path);
    if (!bytes || !IsSealed(path)) {
        return {bytes ? Text(WithoutByteOrderMark(*bytes)) : std::nullopt};
    }
    const Unsealed read = Unseal(WithoutByteOrderMark(*bytes));
    return {Text(read.Text), read.Seal};
}

Persistence::Text Persistence::LoadBytes(const Path& path) {
    MakeWayForFile(path);
    return Attempt(path, [&] { return Exists(path) ? Text(Files().Read(FullPath(path))) : std::nullopt; });
}

Persistence::Lines Persistence::LoadLines(const Path& path) {
    const Text text = Load(path);
    if (!text) {
        return std::nullopt;
    }
    auto lines = Split(Replace(Replace(*text, "\r\n", "\n"), "\r", "\n"), '\n');
    if (lines.back().empty()) {
        lines.pop_back();
    }
    return lines;
}

Task<Persistence::Text> Persistence::LoadAsync(Path path) {
    co_await NextPhase(Phase::Routines);
    co_return Load(path);
}

Task<Persistence::Checked> Persistence::LoadCheckedAsync(Path path) {
    co_await NextPhase(Phase::Routines);
    co_return LoadChecked(path);
}

Task<Persistence::Lines> Persistence::LoadLinesAsync(Path path) {
    co_await NextPhase(Phase::Routines);
    co_return LoadLines(path);
}

bool Persistence::Move(const Path& source, const Path& target, bool override) {
    return MayTransfer(source, target, override) && Attempt(target, [&] {
               Files().Rename(FullPath(source), FullPath(target));
               return true;
           });
}

bool Persistence::Copy(const Path& source, const Path& target, bool override) {
    const Text bytes = MayTransfer(source, target, override) ? LoadBytes(source) : std::nullopt;
    return bytes && SaveBytes(target, *bytes);
}

bool Persistence::Delete(const Path& path, bool directory) {
    return Attempt(path, [&] {
        const Path full = FullPath(path);
        if (Files().IsDirectory(full) && !directory) {
            throw FileError("remove", full, std::make_error_code(std::errc::is_a_directory));
        }
        if (Files().IsDirectory(full) == directory) {
            Files().Remove(full);
        }
        return true;
    });
}

void Persistence::DeleteDirectoryContent(const Path& path, const std::function<bool(const Path&)>& predicate) {
    auto entries = Files().List(std::filesystem::absolute(FullPath(path)));
    std::ranges::stable_partition(entries, [](const Path& entry) { return Files().IsDirectory(entry); });
    for (const Path& entry : entries) {
        if (!predicate || predicate(entry)) {
            Delete(entry, Files().IsDirectory(entry));
        }
    }
}

bool Persistence::KeepAside(const Path& path, std::string_view reason, std::string_view salvage) {
    // The reader's complaint may quote the file, keys and all.
    constexpr std::size_t LongestReason = 512;
    const Path full = FullPath(path);
    if (!Files().Exists(full)) {
        return true;
    }
    try {
        const std::optional<Path> aside = Files().KeepAside(full);
        Log::Error(
            "[Persistent] {} cannot be read, and is {}; {}. {}", path.string(),
            aside ? "kept as " + aside->filename().string()
                  : fmt::format("removed, since {} damaged copies of it are kept already", FileSystem::DamagedCopies),
            salvage, Excerpt(reason, LongestReason));
        return true;
    } catch (const std::exception& exception) {
        LogException(exception, path);
        Log::Error("[Persistent] {} cannot be read, nor put aside. {}", path.string(), Excerpt(reason, LongestReason));
        return !Files().Exists(full);
    }
}

std::string Detail::DescribeSalvage(bool isSalvaged, const std::vector<std::string>& losses) {
    if (!isSalvaged) {
        return "nothing of it could be used";
    }
    // A complaint may quote the file, which is no place for the log to copy whole.
    constexpr std::size_t Named = 3;
    constexpr std::size_t LongestComplaint = 200;
    std::string text = "what could still be read is used";
    for (std::size_t i = 0; i < std::min(losses.size(), Named); ++i) {
        text += (i == 0 ? ", without: " : " / ") + Excerpt(losses[i], LongestComplaint);
    }
    return losses.size() > Named ? text + fmt::format(" / and {} more", losses.size() - Named) : text;
}

bool Detail::HoldsNoneOfItsKeys(std::string_view text, std::string_view written) {
    const JsonValue stored = JsonValue::Parse(text);
    const JsonValue own = JsonValue::Parse(written);
    if (JsonReader(stored).Kind() != JsonKind::Object || JsonReader(own).Kind() != JsonKind::Object) {
        return false;
    }
    bool hasKeys = false;
    bool holdsOne = false;
    JsonReader(own).ForEachMember([&](std::string_view key, const JsonReader&) {
        hasKeys = true;
        holdsOne = holdsOne || JsonReader(stored).Find(key).has_value();
    });
    return hasKeys && !holdsOne;
}

void Detail::SealAsItStands(const Path& path, const Persistence::Checked& read, const Persistence::Text& text) {
    // Only its digest is added: an earlier release reads it as before.
    if (read.Seal == Seal::None && text && IsSealed(path) && Persistence::Exists(path)) {
        Persistence::Save(path, *text);
    }
}

void Detail::ReportEmpty(const Path& path, std::string_view text) {
    Log::Warning("[Persistent] {} is there but {}, and a new one takes its place", path.string(),
                 text.empty() ? "empty" : fmt::format("holds only {} blank bytes", text.size()));
}

void Persistence::LogException(const std::exception& exception, const Path& path) {
    Store& store = PerRun<Store>();
    const std::string full = FullPath(path).string();
    bool isLogged = false;
    bool isLastSpell = false;
    bool isPastFiles = false;
    {
        const std::scoped_lock lock(store.mutex);
        FileReport* report = store.reports.Find(full);
        if (!report && store.reports.size() < FilesLogged) {
            report = &store.reports[full];
        }
        if (!report) {
            isPastFiles = !std::exchange(store.isPastFiles, true);
        } else if (!report->IsFailing && report->Spells < SpellsLogged) {
            isLogged = true;
            isLastSpell = ++report->Spells == SpellsLogged;
            // After the last spell that the log names, its recovery is not named either.
            report->IsFailing = !isLastSpell;
        }
    }
    if (isLogged) {
        Log::Write(LogLevel::Exception, "[Persistent] Exception ({}) - {}", KindOf(exception), exception.what());
    }
    if (isLastSpell) {
        Log::Warning("[Persistent] {} has failed {} times in this run, and is not named again", full, SpellsLogged);
    }
    if (isPastFiles) {
        Log::Warning("[Persistent] {} files have failed in this run, and the failures of others are not logged",
                     FilesLogged);
    }
}

} // namespace Core
