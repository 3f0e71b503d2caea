/*
 * Walks the given folders once, when built, and indexes the files that a loader takes under an
 * address and a GUID. A file goes through AddFile, which picks its loader and derives its address,
 * and then Add, which fills in a missing GUID and refuses a key that is already known. Find reads
 * only these maps, so files that appear later are not seen.
 */
#include "engine/assets/AssetLocator.h"

#include "engine/assets/Asset.h"

#include <array>
#include <cstdio>
#include <memory>
#include <ranges>

namespace Engine {
namespace {

/// Only the head of the file is searched, so that listing the assets does not mean parsing them all.
std::string PinnedGuid(const Path& file) {
    std::array<char, 1024> buffer{};
    // A plain stream, since there are hundreds of files, and a file stream costs several times as much to open.
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
    const std::string_view head(buffer.data(), stream ? std::fread(buffer.data(), 1, buffer.size(), stream.get()) : 0);
    constexpr std::string_view key = "\"guid\":";
    const std::size_t at = head.find(key);
    if (at == std::string_view::npos) {
        return {};
    }
    const std::size_t start = head.find('"', at + key.size()) + 1;
    return std::string(head.substr(start, head.find('"', start) - start));
}

bool Takes(const AssetLoader& loader, const std::string& relative) {
    // The slash put in front lets a folder at the very start match: for the folder data,
    // data/a.json is taken and mydata/a.json is not.
    return relative.ends_with(loader.Extension) &&
           (loader.Folder.empty() || ("/" + relative).find("/" + loader.Folder + "/") != std::string::npos);
}

} // namespace

AssetLocator::AssetLocator(std::string id, const std::vector<Path>& roots, const Loaders& loaders)
    : _id(std::move(id)) {
    for (const Path& root : roots) {
        std::error_code code;
        // The empty part adds the closing slash to the length, so that under assets the file
        // assets/ui/a.json becomes ui/a.json.
        const std::size_t prefix = (root / "").string().size();
        // With the error code, a root that cannot be opened lists nothing instead of throwing.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root, code)) {
            if (entry.is_regular_file()) {
                AddFile(entry.path(), entry.path().string().substr(prefix), loaders);
            }
        }
    }
}

const AssetLocation* AssetLocator::Find(std::string_view key) const {
    if (const auto address = _addressOfGuid.find(key); address != _addressOfGuid.end()) {
        key = address->second;
    }
    const auto found = _locations.find(key);
    return found == _locations.end() ? nullptr : &found->second;
}

void AssetLocator::AddFile(const Path& file, const std::string& relative, const Loaders& loaders) {
    for (const auto& loader : loaders | std::views::reverse) {
        if (!Takes(*loader, relative)) {
            continue;
        }
        const std::string address = relative.substr(0, relative.size() - loader->Extension.size());
        Add({address, relative.ends_with(".json") ? PinnedGuid(file) : "", file, {}, loader});
        if (loader->ListParts) {
            for (const std::string& part : loader->ListParts(file)) {
                Add({address + "/" + part, {}, file, part, loader});
            }
        }
        return;
    }
}

void AssetLocator::Add(AssetLocation location) {
    if (location.Guid.empty()) {
        location.Guid = Md5Hex(location.Address);
    }
    // Addresses and GUIDs share one set of keys in Find, so both are checked against both. A JSON
    // file copied along with its pinned GUID is refused here.
    for (const std::string& key : {location.Address, location.Guid}) {
        if (const AssetLocation* other = Find(key)) {
            throw AssetError("{} and {} are both known as '{}'.", location.File.string(), other->File.string(), key);
        }
    }
    _addressOfGuid.emplace(location.Guid, location.Address);
    // A copy, so that the key does not depend on the location that is moved from in the same call.
    const std::string address = location.Address;
    _locations.emplace(address, std::move(location));
}

} // namespace Engine
