#include "engine/render/Atlas.h"

#include "engine/assets/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/fields/Fields.h"

namespace Engine {
namespace {

std::vector<std::string> ListSprites(const Path& file) {
    const JsonValue json = Assets::ReadJson({.File = file});
    const JsonReader atlas(json);
    std::vector<std::string> names;
    if (const std::optional<JsonReader> sprites = atlas.Find("sprites")) {
        sprites->ForEachMember([&](std::string_view name, const JsonReader&) { names.emplace_back(name); });
    }
    return names;
}

} // namespace

void Atlas::AddLoader() {
    Assets::AddLoader({".atlas.json", "", Load, ListSprites});
}

Atlas::Requests& Atlas::Requested() {
    return PerRun<Requests>();
}

void Atlas::Describe(Fields& field) {
    field("pages", _pageFiles);
    field("compressedPages", _compressedPageFiles);
    field("sprites", _regions);
    Super::Describe(field);
}

void Atlas::Region::Describe(Fields& field) {
    field("page", page);
    field("rect", rect);
    field("size", shape.Size);
    field("pivot", shape.Pivot);
    field("border", shape.Border);
    field("pixelsPerUnit", shape.PixelsPerUnit);
}

std::shared_ptr<Asset> Atlas::Load(const AssetLocation& location) {
    if (!location.Part.empty()) {
        return Assets::Load<Atlas>(location.Address.substr(0, location.Address.size() - location.Part.size() - 1))
            ->Cut(location.Part);
    }
    const auto atlas = std::make_shared<Atlas>();
    const JsonValue json = Assets::ReadJson(location);
    Fields::Of(*atlas).Read(JsonReader(json));
    const Path folder = location.File.parent_path();
    const std::vector<std::string>& compressed = atlas->_compressedPageFiles;
    if (!compressed.empty() && compressed.size() != atlas->_pageFiles.size()) {
        throw FormatError("{} lists {} compressed pages for {} pages", location.File.string(), compressed.size(),
                          atlas->_pageFiles.size());
    }
    for (std::size_t page = 0; page < atlas->_pageFiles.size(); ++page) {
        atlas->_pages.push_back(std::make_shared<Texture>(folder / atlas->_pageFiles[page],
                                                          compressed.empty() ? Path() : folder / compressed[page]));
    }
    return atlas;
}

std::shared_ptr<Sprite> Atlas::Cut(const std::string& name) {
    const Region& region = _regions.at(name);
    const std::shared_ptr<Texture> page(shared_from_this(), At(_pages, region.page).get());
    const Rect uv = page->UvOf({region.rect.x, region.rect.y, region.rect.z, region.rect.w});
    return std::make_shared<Sprite>(page, uv, region.shape);
}

} // namespace Engine
