/*
 * Turns a folder of SVG drawings into an atlas: pages as PNG and in compressed form, a JSON index
 * of the sprites and a make rule naming the sources. BuildAtlas renders the sprites, packs them
 * into slots and writes one page after another. A sprite's place in the rendered list is its
 * identity throughout: the slot carries it as id, and WritePage and the index look the sprite up
 * by it, so the list must not change order after packing.
 */
#include "Atlas.h"

#include "Drawings.h"
#include "Figures.h"
#include "Sprite.h"
#include "engine/render/CompressedPicture.h"

#include <algorithm>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fstream>
#include <set>
#include <stb_image_write.h>
#include <stb_rect_pack.h>

namespace AssetBuild {
namespace {

// In texels. The padding leaves 2040 for a sprite, whose slot is then exactly 2048, a whole page.
constexpr int PageSide = 2048;
/// Sprites start on this grid and repeat their edges this far, so that two mip levels never mix neighbours.
constexpr int Padding = 4;
/// The page and the two smaller copies that the padding keeps apart: a compressed page cannot make its own.
constexpr int Levels = 3;

using Slots = std::vector<stbrp_rect>;

Path FiguresFile(const Path& assets) {
    return assets / "settings" / "Figures.json";
}

std::string Suffixed(const std::string& name, const std::string& suffix) {
    return suffix.empty() ? name : name + "-" + suffix;
}

/// A drawing whose name starts with an underscore is only a part of others.
std::vector<Sprite> RenderFolder(Drawings& drawings, const Path& assets, const Path& folder) {
    std::vector<Sprite> sprites;
    // A directory is listed in no fixed order; the set sorts the files, so the same drawings give
    // the same sprite order on each build.
    for (const Path& file : std::set<Path>(std::filesystem::directory_iterator(folder), {})) {
        if (file.extension() != ".svg" || file.stem().string().starts_with('_')) {
            continue;
        }
        const bool perFigure = Attribute(drawings.Source(file), "data-each") == "figure";
        // A drawing that is not made per figure gets one default form, so that the loop below runs
        // once for it.
        const std::vector<FigureForm> forms = perFigure ? ReadFigures(FiguresFile(assets)) : std::vector<FigureForm>(1);
        for (const std::string& variant : drawings.Variants(file)) {
            for (const FigureForm& form : forms) {
                const std::string name = Suffixed(Suffixed(file.stem(), variant), form.Name);
                // Different files can meet in one name: "a-b.svg" and the variant "b" of "a.svg"
                // both give "a-b". The name is the key in the index, so a second one would hide
                // the first.
                if (std::ranges::find(sprites, name, &Sprite::Name) != sprites.end()) {
                    throw SourceError(file, 1, "another drawing already gives the sprite " + name);
                }
                const Element root = drawings.Expand(file, variant, form.Measures);
                sprites.push_back(RenderSprite(name, root, file, PageSide - 2 * Padding));
            }
        }
    }
    return sprites;
}

int SlotSide(int texels) {
    // Adds the padding on both sides and rounds up to the grid: 5 texels need 13 and get 16, and 8
    // need exactly 16. As the sizes and the page are multiples of 4, slots laid edge to edge start
    // on the grid too.
    return (texels + 3 * Padding - 1) / Padding * Padding;
}

/// The slots of each page; a slot's id is its sprite's index.
std::vector<Slots> Pack(const std::vector<Sprite>& sprites) {
    Slots waiting;
    for (const Sprite& sprite : sprites) {
        waiting.push_back({static_cast<int>(waiting.size()), SlotSide(sprite.Width), SlotSide(sprite.Height), 0, 0, 0});
    }
    std::vector<Slots> pages;
    // One node for each texel of the width lets the packer work without rounding widths up.
    std::vector<stbrp_node> nodes(PageSide);
    // Each pass fills one page and keeps what did not fit for the next. It relies on each slot
    // fitting an empty page; one that did not would keep the loop going for ever.
    while (!waiting.empty()) {
        stbrp_context context;
        stbrp_init_target(&context, PageSide, PageSide, nodes.data(), PageSide);
        stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));
        // Brings the placed slots to the front. This may reorder them, which is harmless because
        // the id travels with the slot.
        const auto left = std::ranges::partition(waiting, &stbrp_rect::was_packed).begin();
        pages.emplace_back(waiting.begin(), left);
        waiting.erase(waiting.begin(), left);
    }
    return pages;
}

/// Writes the page as a PNG and, beside it, in compressed form.
void WritePage(const Path& png, const Path& compressed, const Slots& slots, const std::vector<Sprite>& sprites) {
    // The page is cut to the part in use. Its sides stay multiples of 4, so they halve twice
    // without a remainder for the smaller levels.
    int width = 0;
    int height = 0;
    for (const stbrp_rect& slot : slots) {
        width = std::max(width, slot.x + slot.w);
        height = std::max(height, slot.y + slot.h);
    }
    std::vector<std::array<uint8_t, 4>> texels(static_cast<size_t>(width * height));
    for (const stbrp_rect& slot : slots) {
        const Sprite& sprite = sprites[static_cast<size_t>(slot.id)];
        for (int y = 0; y < slot.h; ++y) {
            // Clamping repeats the edges into the padding. For a height of 5 in a slot of 16, y
            // from 0 to 4 reads row 0, 5 to 8 read rows 1 to 4, and the rest repeat row 4. The row
            // is already multiplied by the width.
            const int row = std::clamp(y - Padding, 0, sprite.Height - 1) * sprite.Width;
            for (int x = 0; x < slot.w; ++x) {
                const int column = std::clamp(x - Padding, 0, sprite.Width - 1);
                const uint32_t argb = sprite.Texels[static_cast<size_t>(row + column)];
                // The sprite packs a texel as ARGB, with alpha in the top byte, while the page
                // stores the bytes as red, green, blue, alpha.
                const auto channel = [argb](int shift) { return static_cast<uint8_t>(argb >> shift); };
                texels[static_cast<size_t>((slot.y + y) * width + slot.x + x)] = {channel(16), channel(8), channel(0),
                                                                                  channel(24)};
            }
        }
    }
    // A fixed row filter and light compression keep a clean build short.
    stbi_write_force_png_filter = 1;
    stbi_write_png_compression_level = 5;
    if (stbi_write_png(png.c_str(), width, height, 4, texels.data(), width * 4) == 0) {
        throw std::runtime_error(png.string() + ": cannot be written");
    }
    // The encoder is given the rows from the last to the first, the reverse of the PNG.
    std::vector<uint8_t> bottomUp;
    bottomUp.reserve(texels.size() * 4);
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const auto& texel = texels[static_cast<size_t>(y * width + x)];
            bottomUp.insert(bottomUp.end(), texel.begin(), texel.end());
        }
    }
    std::ofstream out(compressed, std::ios::binary);
    // Flushing before the test brings out errors that buffering would hide; a file that could not
    // be opened fails here as well.
    if (!(out << Engine::CompressedPicture::Encode(width, height, bottomUp, Levels).Bytes()).flush()) {
        throw std::runtime_error(compressed.string() + ": cannot be written");
    }
}

std::string Describe(const Sprite& sprite, size_t page, const stbrp_rect& slot) {
    // The index gives the sprite without its padding: a slot at 16, 0 puts it at 20, 4.
    const std::array rect{slot.x + Padding, slot.y + Padding, sprite.Width, sprite.Height};
    return fmt::format(R"("{}":{{"page":{},"rect":{},"size":{},"pivot":{},"border":{},"pixelsPerUnit":{}}})",
                       sprite.Name, page, rect, sprite.Size, sprite.Pivot, sprite.Border, sprite.PixelsPerUnit);
}

std::string MakeRule(const Path& target, const std::vector<Path>& sources) {
    // Make splits a list of files at spaces, so a space inside a path needs a backslash before it.
    const auto escaped = [](const Path& path) {
        std::string text;
        for (const char c : path.string()) {
            text += c == ' ' ? "\\ " : std::string(1, c);
        }
        return text;
    };
    std::string rule = escaped(target) + ":";
    for (const Path& source : sources) {
        rule += " " + escaped(source);
    }
    return rule + "\n";
}

} // namespace

void BuildAtlas(const Path& assets, const std::string& name, const Path& output) {
    Drawings drawings(assets / "art" / "shared.svg");
    const std::vector<Sprite> sprites = RenderFolder(drawings, assets, assets / "art" / name);

    std::filesystem::create_directories(output);
    std::vector<std::string> pages;
    std::vector<std::string> compressedPages;
    // Sized in advance because the pages come in packing order, while each entry goes to its
    // sprite's own index.
    std::vector<std::string> entries(sprites.size());
    for (const Slots& slots : Pack(sprites)) {
        for (const stbrp_rect& slot : slots) {
            const auto index = static_cast<size_t>(slot.id);
            // The page's name is not in the list yet, so the size is the number of this page,
            // starting at 0.
            entries[index] = Describe(sprites[index], pages.size(), slot);
        }
        // Must come before the push to pages, whose size numbers both files; the other way round,
        // page 0 would pair "-0.png" with "-1.tpc".
        compressedPages.push_back(fmt::format("{}-{}.tpc", name, pages.size()));
        pages.push_back(fmt::format("{}-{}.png", name, pages.size()));
        WritePage(output / pages.back(), output / compressedPages.back(), slots, sprites);
    }

    const Path index = output / (name + ".atlas.json");
    std::vector<Path> sources = drawings.Files();
    // The figures file is named as a source just for atlases with a drawing made per figure, so a
    // change to it does not rebuild the others.
    if (std::ranges::any_of(
            sources, [&](const Path& file) { return Attribute(drawings.Source(file), "data-each") == "figure"; })) {
        sources.push_back(FiguresFile(assets));
    }
    WriteText(output / (name + ".atlas.d"), MakeRule(index, sources));
    // The index is the rule's target and is written last, so a build that throws earlier does not
    // leave it looking up to date.
    WriteText(index, fmt::format("{{\"pages\":{},\"compressedPages\":{},\"sprites\":{{\n{}\n}}}}\n", pages,
                                 compressedPages, fmt::join(entries, ",\n")));
}

} // namespace AssetBuild
