/*
 * Reads an atlas from its JSON description and cuts sprites out of it by name. An address with a
 * part loads the whole atlas first and then goes through Cut, which looks up the region and gets
 * its texture from Page. Ownership runs from sprite to page to atlas; the atlas refers back to its
 * pages by weak pointers alone, so there is no cycle to keep either alive.
 */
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
        // Drops the part and the one separator before it: "art/ui/star" with the part "star"
        // leaves the first 11 - 4 - 1 = 6 characters, "art/ui".
        return Assets::Load<Atlas>(location.Address.substr(0, location.Address.size() - location.Part.size() - 1))
            ->Cut(location.Part);
    }
    const auto atlas = std::make_shared<Atlas>();
    const JsonValue json = Assets::ReadJson(location);
    Fields::Of(*atlas).Read(JsonReader(json));
    const std::vector<std::string>& compressed = atlas->_compressedPageFiles;
    // Page looks up both lists with the same index, so lists of unequal length would pair the
    // wrong files.
    if (!compressed.empty() && compressed.size() != atlas->_pageFiles.size()) {
        throw FormatError("{} lists {} compressed pages for {} pages", location.File.string(), compressed.size(),
                          atlas->_pageFiles.size());
    }
    atlas->_folder = location.File.parent_path();
    // One empty slot for each page, which Page fills on demand.
    atlas->_pages.resize(atlas->_pageFiles.size());
    return atlas;
}

std::shared_ptr<Sprite> Atlas::Cut(const std::string& name) {
    const Region& region = _regions.at(name);
    const std::shared_ptr<Texture> page = Page(region.page);
    const Rect uv = page->UvOf({region.rect.x, region.rect.y, region.rect.z, region.rect.w});
    return std::make_shared<Sprite>(page, uv, region.shape);
}

std::shared_ptr<Texture> Atlas::Page(int index) {
    std::weak_ptr<Texture>& page = At(_pages, index);
    if (std::shared_ptr<Texture> held = page.lock()) {
        return held;
    }
    // The sprites of a page share one holder of it, which also keeps the atlas.
    struct Held {
        std::shared_ptr<Object> atlas;
        std::shared_ptr<Texture> texture;
    };
    const Path compressed = _compressedPageFiles.empty() ? Path() : _folder / At(_compressedPageFiles, index);
    const auto held = std::make_shared<Held>(shared_from_this(),
                                             std::make_shared<Texture>(_folder / At(_pageFiles, index), compressed));
    // Points at the texture but shares the count of the holder: when the last sprite lets go,
    // texture and atlas reference go together, the weak slot expires, and the next Cut makes the
    // page anew.
    std::shared_ptr<Texture> texture(held, held->texture.get());
    page = texture;
    return texture;
}

} // namespace Engine
