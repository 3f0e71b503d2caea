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
        std::error_code missing;
        _size = std::filesystem::file_size(_file, missing);
        if (missing) {
            _size = 0;
        }
    }
    if (*_size + line.size() > LargestSize) {
        try {
            files.Rename(_file, Path(_file).replace_extension("old"));
            _size = 0;
        } catch (const FileError&) {
            // Then the file grows on.
        }
    }
    try {
        files.Append(_file, line);
        *_size += line.size();
    } catch (const FileError&) {
        // Lost, as on a bad network.
    }
}

} // namespace StandIns
