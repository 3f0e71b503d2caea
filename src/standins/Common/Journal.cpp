#include "standins/Common/Journal.h"

#include "foundation/Core.Json/Json.h"
#include "standins/Common/StandInStore.h"

namespace StandIns {
namespace {

constexpr std::uintmax_t LargestSize = 8 << 20;

} // namespace

Journal::Journal(std::string_view name) : _file(StandInStore::Folder() / (std::string(name) + ".jsonl")) {}

void Journal::Write(std::string_view call, const Properties& details) {
    if (!_stream.is_open()) {
        std::error_code missing;
        if (std::filesystem::file_size(_file, missing) > LargestSize && !missing) {
            std::filesystem::rename(_file, Path(_file).replace_extension("old"), missing);
        }
        _stream.open(_file, std::ios::app);
    }
    _stream << Json::Serialize(Properties{{"call", call}}.Merge(details)) << '\n' << std::flush;
}

} // namespace StandIns
