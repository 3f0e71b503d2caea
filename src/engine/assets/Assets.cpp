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
    tree.get_object().stable_erase("guid");
    return ReadValue<std::shared_ptr<Asset>>(in);
}

struct Catalogue {
    Catalogue() {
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
    std::unordered_map<std::string, std::shared_ptr<Asset>> loaded;
    std::vector<std::string> loading;
};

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
        return found->second;
    }
    if (std::ranges::find(catalogue.loading, location->Address) != catalogue.loading.end()) {
        throw AssetError("'{}' needs itself in order to load.", location->Address);
    }
    catalogue.loading.push_back(location->Address);
    const Finally done([&] { catalogue.loading.pop_back(); });
    try {
        auto asset = location->Loader->Load(*location);
        Require(asset)._address = location->Address;
        asset->_guid = location->Guid;
        asset->OnLoaded();
        return catalogue.loaded[location->Address] = asset;
    } catch (const std::exception& error) {
        throw AssetError("{}: {}", location->File.string(), error.what());
    }
}

void Assets::ReleaseUnused() {
    // Releasing one may leave those that it held unused.
    auto& loaded = PerRun<Catalogue>().loaded;
    while (std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

std::string Assets::ReadText(const AssetLocation& location) {
    // Assets are part of the program: they are not read through the platform's disk, which a test may break.
    return std::string(WithoutByteOrderMark(FileSystem().Read(location.File)));
}

JsonValue Assets::ReadJson(const AssetLocation& location) {
    return JsonValue::Parse(ReadText(location));
}

void Assets::ThrowWrongType(std::string_view key, std::string_view expected) {
    throw AssetError("The asset '{}' is no {}.", key, expected);
}

} // namespace Engine
