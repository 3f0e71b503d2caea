/*
 * Finds assets by address or GUID, loads them on demand and shares them while they stay loaded. In
 * LoadAny, Locate turns the key into a location, the catalogue answers if it has the asset, and
 * otherwise the location's loader reads the file. A loader that reads through ReadText leaves a
 * stamp of the text on the top entry of loading, and LoadAny needs that stamp to keep the asset
 * unused. Loads nest when an asset refers to others, so loading is a stack.
 */
#include "engine/assets/Assets.h"

#include "engine/core/Finally.h"
#include "engine/core/PerRun.h"
#include "engine/fields/Fields.h"
#include "engine/json/JsonTree.h"

namespace Engine {
namespace {

std::shared_ptr<Asset> LoadText(const AssetLocation& location) {
    return std::make_shared<TextAsset>(Assets::ReadText(location));
}

std::shared_ptr<Asset> LoadSettings(const AssetLocation& location) {
    JsonTree tree = Assets::ReadJson(location).Tree();
    CatalogueContext context;
    const JsonReader in(tree, &context);
    if (!in.Find("__type")) {
        in.Fail("A settings file names its class with \"__type\"");
    }
    // The GUID is the locator's concern, which reads it from the head of the file, so it is taken
    // out before the class's fields are read.
    tree.get_object().stable_erase("guid");
    return ReadValue<std::shared_ptr<Asset>>(in);
}

/// A file as it was when an asset was read from it.
struct Stamp {
    Path file;
    std::size_t size = 0;
    std::size_t hash = 0;

    bool operator==(const Stamp&) const = default;
};

Stamp StampOf(const Path& file, std::string_view text) {
    return {file, text.size(), std::hash<std::string_view>()(text)};
}

std::string TextOf(const Path& file) {
    // Assets are part of the program: they are not read through the platform's disk, which a test may break.
    return std::string(WithoutByteOrderMark(FileSystem().Read(file)));
}

/// A file that can no longer be read has changed.
bool ReadsAsBefore(const Stamp& stamp) {
    try {
        return StampOf(stamp.file, TextOf(stamp.file)) == stamp;
    } catch (const std::exception&) {
        return false;
    }
}

/// An asset being loaded, and its file as its loader read it.
struct Loading {
    std::string address;
    Path file;
    std::optional<Stamp> stamp;
    /// Read twice, and found changed in between.
    bool mixed = false;
};

struct Catalogue {
    Catalogue() {
        // The order matters, since the last loader that takes a file has it: data/a.json is text
        // although the first entry would take it too, and data/settings/a.json is settings again.
        for (AssetLoader& loader : std::vector<AssetLoader>{{".json", "", LoadSettings},
                                                            {".json", "levels", LoadText},
                                                            {".json", "data", LoadText},
                                                            {".json", "settings", LoadSettings},
                                                            {".txt", "", LoadText}}) {
            loaders.push_back(std::make_shared<AssetLoader>(std::move(loader)));
        }
    }

    AssetLocator::Loaders loaders;
    std::vector<std::shared_ptr<const AssetLocator>> locators;
    // By address. An entry holds one reference of its own, so a use count of 1 means that nothing
    // else holds the asset.
    std::unordered_map<std::string, std::shared_ptr<Asset>> loaded;
    /// Of those that are kept unused.
    std::unordered_map<std::string, Stamp> stamps;
    std::vector<Loading> loading;
};

void Release(bool evenKept) {
    // Releasing one may leave those that it held unused.
    Catalogue& catalogue = PerRun<Catalogue>();
    // When A holds B, B counts 2 while A is loaded and may already have been passed when A goes,
    // so the next round frees it. The rounds end when one frees nothing.
    while (std::erase_if(catalogue.loaded, [&](const auto& entry) {
               const bool unused =
                   entry.second.use_count() == 1 && (evenKept || !catalogue.stamps.contains(entry.first));
               if (unused) {
                   catalogue.stamps.erase(entry.first);
               }
               return unused;
           }) > 0) {
    }
}

} // namespace

void Assets::AddLoader(AssetLoader loader) {
    PerRun<Catalogue>().loaders.push_back(std::make_shared<AssetLoader>(std::move(loader)));
}

void Assets::AddLocator(std::string id, const std::vector<Path>& roots) {
    Catalogue& catalogue = PerRun<Catalogue>();
    catalogue.locators.push_back(std::make_shared<AssetLocator>(std::move(id), roots, catalogue.loaders));
}

void Assets::RemoveLocator(std::string_view id) {
    std::erase_if(PerRun<Catalogue>().locators, [id](const auto& locator) { return locator->Id() == id; });
}

std::vector<std::shared_ptr<const AssetLocator>> Assets::Locators() {
    return PerRun<Catalogue>().locators;
}

const AssetLocation* Assets::Locate(std::string_view key) {
    // An earlier locator hides the same key in a later one. The pointer is good only while its
    // locator lives.
    for (const auto& locator : PerRun<Catalogue>().locators) {
        if (const AssetLocation* location = locator->Find(key)) {
            return location;
        }
    }
    return nullptr;
}

std::vector<std::string> Assets::List(std::string_view folder) {
    const std::string prefix = std::string(folder) + "/";
    std::set<std::string> addresses;
    for (const auto& locator : PerRun<Catalogue>().locators) {
        const auto& all = locator->Locations();
        // The addresses are sorted, so those with the prefix lie together. For the folder ui, ui/a
        // is listed and ui/b/c is not.
        for (auto entry = all.lower_bound(prefix); entry != all.end() && entry->first.starts_with(prefix); ++entry) {
            if (entry->first.find('/', prefix.size()) == std::string::npos) {
                addresses.insert(entry->first);
            }
        }
    }
    return {addresses.begin(), addresses.end()};
}

std::shared_ptr<Asset> Assets::LoadAny(std::string_view key) {
    const AssetLocation* location = Locate(key);
    if (!location) {
        throw AssetError("There is no asset '{}'.", key);
    }
    Catalogue& catalogue = PerRun<Catalogue>();
    if (const auto found = catalogue.loaded.find(location->Address); found != catalogue.loaded.end()) {
        // One that is in use is not read again: all its users see the same.
        const auto stamp = catalogue.stamps.find(location->Address);
        // Without a stamp the asset is handed out as it is. With one, and held by nothing but the
        // catalogue, it must come from the same file with the same text, or it is dropped and
        // loaded anew.
        if (found->second.use_count() > 1 || stamp == catalogue.stamps.end() ||
            (stamp->second.file == location->File && ReadsAsBefore(stamp->second))) {
            return found->second;
        }
        catalogue.loaded.erase(found);
        catalogue.stamps.erase(stamp);
    }
    // An asset enters loaded only once its load is complete, so one that refers back to itself,
    // even through others, arrives here. Without this check it would go on loading itself without
    // end.
    if (std::ranges::any_of(catalogue.loading,
                            [&](const Loading& other) { return other.address == location->Address; })) {
        throw AssetError("'{}' needs itself in order to load.", location->Address);
    }
    catalogue.loading.push_back({location->Address, location->File, {}});
    // Pops on failure too. Nested loads have taken theirs off by the time the loader returns, so
    // the last entry is this one again.
    const Finally done([&] { catalogue.loading.pop_back(); });
    try {
        auto asset = location->Loader->Load(*location);
        // Address and GUID are set before OnLoaded runs, so that it can use them.
        Require(asset)._address = location->Address;
        asset->_guid = location->Guid;
        asset->OnLoaded();
        // Kept only as the text that its loader read, so that a file changed meanwhile is read again.
        if (const Loading& read = catalogue.loading.back(); read.stamp && !read.mixed && asset->IsKeptUnused()) {
            catalogue.stamps[location->Address] = *read.stamp;
        }
        return catalogue.loaded[location->Address] = asset;
    } catch (const std::exception& error) {
        throw AssetError("{}: {}", location->File.string(), error.what());
    }
}

void Assets::ReleaseUnused() {
    Release(false);
}

void Assets::ReleaseAllUnused() {
    Release(true);
}

std::string Assets::ReadText(const AssetLocation& location) {
    std::string text = TextOf(location.File);
    // Only a read of the file that is being loaded counts; a loader that reads some other file as
    // well leaves the stamp alone.
    if (auto& loading = PerRun<Catalogue>().loading; !loading.empty() && loading.back().file == location.File) {
        Loading& read = loading.back();
        const Stamp stamp = StampOf(location.File, text);
        // Once set it stays set, even if a third read gives the first text again.
        read.mixed = read.mixed || (read.stamp && *read.stamp != stamp);
        read.stamp = stamp;
    }
    return text;
}

JsonValue Assets::ReadJson(const AssetLocation& location) {
    return JsonValue::Parse(ReadText(location));
}

void Assets::ThrowWrongType(std::string_view key, std::string_view expected) {
    throw AssetError("The asset '{}' is no {}.", key, expected);
}

} // namespace Engine
