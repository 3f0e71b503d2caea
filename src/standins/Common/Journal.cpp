#include "standins/Common/Journal.h"

#include "engine/core/Sealed.h"
#include "engine/json/JsonReader.h"
#include "engine/platform/Platform.h"
#include "foundation/Core.Json/Json.h"
#include "standins/Common/StandInStore.h"

namespace StandIns {
namespace {

/// How many lost lines a journal names in a run, and spells in which it cannot be read, and how many of the damaged
/// lines that it finds.
constexpr int LossesNamed = 3;
constexpr std::size_t DamageNamed = 5;

/// Whether a line is one that a journal writes: a JSON object with its "call", whose digest matches it. A line of an
/// earlier release carries no digest, and is read as before.
bool IsSound(std::string_view line) {
    const Unsealed read = UnsealLine(line);
    if (read.Seal == Seal::Broken) {
        return false;
    }
    try {
        const JsonValue value = JsonValue::Parse(read.Text);
        const JsonReader reader(value);
        if (reader.Kind() != JsonKind::Object) {
            return false;
        }
        const auto call = reader.Find("call");
        return call && call->Kind() == JsonKind::String;
    } catch (const Error&) {
        return false;
    }
}

/// What lies in the place of one of the files that a journal sets lines aside in, and is no file, such as a folder, is
/// kept aside itself as a damaged file is: the lines could never be set aside otherwise.
void MakeWay(const Path& path) {
    FileSystem& files = *Platform::Current().Files;
    if (!files.Exists(path) || files.IsFile(path)) {
        return;
    }
    const std::string_view kind = files.IsDirectory(path) ? "a folder" : "not a file";
    try {
        const std::optional<Path> aside = files.KeepAside(path);
        Log::Error(
            "[StandIns] {} cannot be used, and is {}; a new one takes its place. It is {}.", path.filename().string(),
            aside ? "kept as " + aside->filename().string() : std::string("removed, as its copies are kept"), kind);
    } catch (const FileError& error) {
        Log::Error("[StandIns] {} cannot be used, nor set aside. {}", path.filename().string(),
                   Excerpt(error.what(), 512));
    }
}

} // namespace

Journal::Journal(std::string_view name) : _file(StandInStore::Folder() / (std::string(name) + ".jsonl")) {}

void Journal::Write(std::string_view call, const Properties& details) {
    const std::string line = SealedLine(Json::Serialize(Properties{{"call", call}}.Merge(details))) + '\n';
    if (line.size() > LargestSize) {
        Log::Warning("[StandIns] A '{}' of {} bytes is not kept in {}", call, line.size(), _file.filename().string());
        return;
    }
    FileSystem& files = *Platform::Current().Files;
    if (!_size) {
        _size = WholeLinesSize();
    }
    if (*_size + line.size() > LargestSize) {
        const Path old = Path(_file).replace_extension("old");
        MakeWay(old);
        try {
            files.Rename(_file, old);
            _size = 0;
            _isCut = false;
        } catch (const FileError&) {
            // Then the file grows on.
        }
    }
    try {
        // After a cut line that could not be set aside, a line break of its own, so that this line is not joined.
        files.Append(_file, _isCut ? '\n' + line : line);
        *_size += line.size() + (_isCut ? 1 : 0);
        _isCut = false;
    } catch (const FileError& error) {
        // Lost, as on a bad network. The disk has put the file back as it was, or else the next line looks again.
        _size.reset();
        if (++_losses <= LossesNamed) {
            Log::Warning("[StandIns] A '{}' is lost from {}{}: {}", call, _file.filename().string(),
                         _losses == LossesNamed ? ", and later losses are not named" : "", error.what());
        }
    }
}

std::uintmax_t Journal::WholeLinesSize() {
    FileSystem& files = *Platform::Current().Files;
    std::error_code missing;
    const auto status = std::filesystem::status(_file, missing);
    if (missing || status.type() == std::filesystem::file_type::not_found) {
        return 0;
    }
    if (status.type() != std::filesystem::file_type::regular) {
        const bool isFolder = status.type() == std::filesystem::file_type::directory;
        return SetAside(
            FileError("read", _file,
                      std::make_error_code(isFolder ? std::errc::is_a_directory : std::errc::invalid_argument))
                .what());
    }
    std::string text;
    try {
        text = files.Read(_file);
    } catch (const FileError& error) {
        // A file that the disk fails to read now, as a failing disk does, stays: the next line follows what is there.
        // Each line looks again while it cannot be written either, so only the first look of a spell is named.
        if (!std::exchange(_isUnreadable, true) && ++_unreadableSpells <= LossesNamed) {
            Log::Warning("[StandIns] {} cannot be read now, and the next line follows it{}: {}",
                         _file.filename().string(),
                         _unreadableSpells == LossesNamed ? "; later spells of this are not named" : "",
                         Excerpt(error.what(), 512));
        }
        return std::filesystem::file_size(_file, missing);
    }
    _isUnreadable = false;
    if (text.empty()) {
        return 0;
    }
    // The end of a line that a run could not finish, which the next line must not be glued to, and the lines that a
    // journal never writes, such as one with a flipped byte: both are set aside, and what is left is whole.
    std::string whole;
    std::string aside;
    std::vector<std::size_t> damaged;
    std::size_t number = 0;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        const std::string_view line =
            std::string_view(text).substr(start, end == std::string::npos ? end : end - start);
        ++number;
        if (end == std::string::npos) {
            aside += std::string(line) + '\n';
        } else if (IsSound(line)) {
            whole += std::string(line) + '\n';
        } else {
            damaged.push_back(number);
            aside += std::string(line) + '\n';
        }
        start = end == std::string::npos ? text.size() : end + 1;
    }
    if (aside.empty()) {
        return text.size();
    }
    const Path cut = Path(_file).replace_extension("cut");
    const bool isCut = !text.ends_with('\n');
    bool isMoved = false;
    MakeWay(cut);
    try {
        files.Append(cut, aside);
        files.WriteAtomically(_file, whole);
        isMoved = true;
    } catch (const FileError&) {
        // No room to set them aside, as on a full disk: they stay, and the next line begins a line of its own.
        _isCut = isCut;
    }
    const std::string kept = isMoved ? "kept in " + cut.filename().string() : "left where it stood";
    if (!damaged.empty()) {
        std::vector<std::string> named;
        for (std::size_t i = 0; i < std::min(damaged.size(), DamageNamed); ++i) {
            named.push_back(std::to_string(damaged[i]));
        }
        Log::Error("[StandIns] {} holds {} {} that no journal writes ({}{}), {}", _file.filename().string(),
                   damaged.size(), damaged.size() == 1 ? "line" : "lines", Join(named, ", "),
                   damaged.size() > DamageNamed ? fmt::format(" and {} more", damaged.size() - DamageNamed) : "", kept);
    }
    if (isCut) {
        Log::Warning("[StandIns] {} ended in a cut line of {} bytes, which is {}", _file.filename().string(),
                     text.size() - text.rfind('\n') - 1, kept);
    }
    return isMoved ? whole.size() : text.size();
}

std::uintmax_t Journal::SetAside(std::string_view reason) {
    try {
        const std::optional<Path> aside = Platform::Current().Files->KeepAside(_file);
        Log::Error("[StandIns] {} cannot be read, and is {}; a new one begins. {}", _file.filename().string(),
                   aside ? "kept as " + aside->filename().string() : std::string("removed, as its copies are kept"),
                   Excerpt(reason, 512));
        return 0;
    } catch (const FileError& error) {
        Log::Error("[StandIns] {} cannot be read, nor set aside. {}", _file.filename().string(),
                   Excerpt(error.what(), 512));
        return 0;
    }
}

} // namespace StandIns
