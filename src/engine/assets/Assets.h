#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetLocator.h"
#include "engine/json/JsonReader.h"
#include "engine/tasks/Waits.h"

namespace Engine {

/// The asset catalogue. A key is an address or a GUID. Every failure is an `AssetError` that names file and place.
/// An asset stays loaded while anything holds it, and after that until the next `ReleaseUnused`; one that is kept
/// unused until `ReleaseAllUnused`, and is read again if its file has changed by the time it is asked for.
class Assets {
public:
    /// Knows settings (".json") and texts from the start.
    static void AddLoader(AssetLoader loader);
    /// Lists the files under `roots`, for the loaders added so far. Earlier locators are asked first.
    static void AddLocator(std::string id, const std::vector<Path>& roots);
    static void RemoveLocator(std::string_view id);
    static std::vector<std::shared_ptr<const AssetLocator>> Locators();

    /// Null when no locator knows the key.
    static const AssetLocation* Locate(std::string_view key);
    /// The addresses directly inside `folder`, sorted.
    static std::vector<std::string> List(std::string_view folder);

    static std::shared_ptr<Asset> LoadAny(std::string_view key);

    template <class T>
    static std::shared_ptr<T> Load(std::string_view key) {
        auto asset = std::dynamic_pointer_cast<T>(LoadAny(key));
        if (!asset) {
            ThrowWrongType(key, LabelOf<T>());
        }
        return asset;
    }

    /// Ends when waits next run, never inside the call.
    template <class T>
    static Task<std::shared_ptr<T>> LoadAsync(std::string key, CancellationToken token = {}) {
        co_await NextPhase(Phase::Routines, token);
        co_return Load<T>(key);
    }

    static void ReleaseUnused();
    /// Those that are kept unused as well, as when memory runs low.
    static void ReleaseAllUnused();

    /// For loaders: the file's text, and its JSON.
    static std::string ReadText(const AssetLocation& location);
    static JsonValue ReadJson(const AssetLocation& location);

private:
    [[noreturn]] static void ThrowWrongType(std::string_view key, std::string_view expected);
};

/// Lets a file that is no template refer to other assets.
class CatalogueContext : public AssetContext {
public:
    std::shared_ptr<Object> LoadAsset(std::string_view address) override { return Assets::LoadAny(address); }
    std::vector<std::string> ListAssets(std::string_view folder) override { return Assets::List(folder); }
    Object* FindInTemplate(std::string_view, Test) override { return nullptr; }
    Object* FindAbove(const std::function<bool(Object&)>&) override { return nullptr; }
};

} // namespace Engine
