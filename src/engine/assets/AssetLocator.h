#pragma once

#include "engine/core/Text.h"
#include "engine/platform/FileSystem.h"

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

namespace Engine {

class Asset;
struct AssetLocation;

/// Turns one kind of file into assets.
struct AssetLoader {
    /// The files it takes: those with this ending, and with a folder of this name in their path if one is given.
    std::string Extension;
    std::string Folder;
    std::function<std::shared_ptr<Asset>(const AssetLocation&)> Load;
    /// For a file that holds further assets, such as an atlas: their names. Each is addressed as "<file's>/<name>".
    std::function<std::vector<std::string>(const Path&)> ListParts;
};

struct AssetLocation {
    std::string Address;
    std::string Guid;
    Path File;
    /// Its name inside the file, or empty when it is the whole file.
    std::string Part;
    std::shared_ptr<const AssetLoader> Loader;
};

/// Knows the assets under some folders, by address and by GUID.
class AssetLocator {
public:
    using Loaders = std::vector<std::shared_ptr<const AssetLoader>>;

    /// Files that no loader takes are passed over. Of two loaders that would, the later has it.
    AssetLocator(std::string id, const std::vector<Path>& roots, const Loaders& loaders);

    const std::string& Id() const { return _id; }
    const AssetLocation* Find(std::string_view key) const;
    /// Sorted by address.
    const std::map<std::string, AssetLocation, std::less<>>& Locations() const { return _locations; }

private:
    void AddFile(const Path& file, const std::string& relative, const Loaders& loaders);
    void Add(AssetLocation location);

    std::string _id;
    std::map<std::string, AssetLocation, std::less<>> _locations;
    std::unordered_map<std::string, std::string, TextHash, std::equal_to<>> _addressOfGuid;
};

} // namespace Engine
