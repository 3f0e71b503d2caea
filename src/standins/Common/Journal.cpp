#include "standins/Common/Journal.h"

#include "engine/platform/Platform.h"
#include "foundation/Core.Json/Json.h"
#include "standins/Common/StandInStore.h"

namespace StandIns {
namespace {

constexpr std::uintmax_t LargestSize = 8 << 20;

} // namespace

Journal::Journal(std::string_view name) : _file(StandInStore::Folder() / (std::string(name) + ".jsonl")) {}

void Journal::Write(std::string_view call, const Properties& details) {
    FileSystem& files = *Platform::Current().Files;
    try {
        std::error_code missing;
        if (!std::exchange(_started, true) && std::filesystem::file_size(_file, missing) > LargestSize && !missing) {
            files.Rename(_file, Path(_file).replace_extension("old"));
        }
    } catch (const FileError&) {
        // Then the file grows on.
    }
    try {
        files.Append(_file, Json::Serialize(Properties{{"call", call}}.Merge(details)) + '\n');
    } catch (const FileError&) {
        // Lost, as on a bad network.
    }
}

} // namespace StandIns
