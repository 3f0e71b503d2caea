#include "standins/Common/Journal.h"

#include "engine/platform/Platform.h"
#include "foundation/Core.Json/Json.h"
#include "standins/Common/StandInStore.h"

namespace StandIns {

Journal::Journal(std::string_view name) : _file(StandInStore::Folder() / (std::string(name) + ".jsonl")) {}

void Journal::Write(std::string_view call, const Properties& details) {
    const std::string line = Json::Serialize(Properties{{"call", call}}.Merge(details)) + '\n';
    if (line.size() > LargestSize) {
        Log::Warning("[StandIns] A '{}' of {} bytes is not kept in {}", call, line.size(), _file.filename().string());
        return;
    }
    FileSystem& files = *Platform::Current().Files;
    if (!_size) {
        _size = WholeLinesSize();
    }
    if (*_size + line.size() > LargestSize) {
        try {
            files.Rename(_file, Path(_file).replace_extension("old"));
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
    } catch (const FileError&) {
        // Lost, as on a bad network. The disk has put the file back as it was, or else the next line looks again.
        _size.reset();
    }
}

std::uintmax_t Journal::WholeLinesSize() {
    FileSystem& files = *Platform::Current().Files;
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(_file, missing);
    if (missing || size == 0) {
        return 0;
    }
    std::string text;
    try {
        text = files.Read(_file);
    } catch (const FileError&) {
        return size; // Then the next line follows what is there, as before.
    }
    if (text.ends_with('\n')) {
        return text.size();
    }
    // The end of a line that a run could not finish, which the next line must not be glued to.
    const std::size_t whole = text.rfind('\n') + 1;
    const Path aside = Path(_file).replace_extension("cut");
    try {
        files.Append(aside, text.substr(whole) + '\n');
        files.WriteAtomically(_file, std::string_view(text).substr(0, whole));
        Log::Warning("[StandIns] {} ended in a cut line of {} bytes, which is kept in {}", _file.filename().string(),
                     text.size() - whole, aside.filename().string());
        return whole;
    } catch (const FileError&) {
        // No room to set it aside, as on a full disk: it stays, and the next line begins a line of its own.
        _isCut = true;
        return text.size();
    }
}

} // namespace StandIns
