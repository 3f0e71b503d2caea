#include "standins/Common/Journal.h"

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
    if (_stream.is_open() && _size + line.size() > LargestSize) {
        _stream.close();
    }
    if (!_stream.is_open()) {
        std::error_code missing;
        _size = std::filesystem::file_size(_file, missing);
        if (missing) {
            _size = 0;
        } else if (_size + line.size() > LargestSize) {
            std::filesystem::rename(_file, Path(_file).replace_extension("old"), missing);
            _size = missing ? _size : 0;
        }
        _stream.open(_file, std::ios::app);
    }
    _stream << line << std::flush;
    _size += line.size();
}

} // namespace StandIns
