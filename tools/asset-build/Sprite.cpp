/*
 * Turns the parsed root of an SVG into a sprite. RenderSprite reads the size, scale and layout
 * numbers from the root's attributes and throws a SourceError where they do not parse or the size
 * is out of range. It then sizes the texel buffer, writes the element back out as text, and Paint
 * has librsvg draw that text through cairo straight into the buffer.
 */
#include "Sprite.h"

#include <boost/property_tree/xml_parser.hpp>
#include <cmath>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
#include <memory>
#include <sstream>

namespace AssetBuild {
namespace {

/// Texels per design pixel: one to one on a phone 1080 pixels wide.
constexpr const char* DefaultScale = "0.75";

std::vector<double> Numbers(const Element& root, const Path& file, const std::string& name, size_t count,
                            const std::string& fallback = {}) {
    std::istringstream stream(Attribute(root, name, fallback));
    std::vector<double> numbers{std::istream_iterator<double>(stream), {}};
    // The stream is at its end only when everything parsed, so "12px" is refused although it
    // starts with a number. A missing attribute without a fallback gives no numbers and is refused
    // by the count.
    if (numbers.size() != count || !stream.eof()) {
        throw SourceError::At(file, name, fmt::format("{} takes {} number(s)", name, count));
    }
    return numbers;
}

std::string Serialise(const Element& root) {
    Element document;
    document.add_child("svg", root);
    std::ostringstream stream;
    boost::property_tree::write_xml(stream, document);
    return stream.str();
}

void Paint(Sprite& sprite, const std::string& svg, const Path& file) {
    // The surface borrows the sprite's texels, so they must have their final size before this and
    // may not move while it lives. Rows are packed, four bytes to a texel.
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(sprite.Texels.data()), CAIRO_FORMAT_ARGB32,
                                            sprite.Width, sprite.Height, sprite.Width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    const RsvgRectangle viewport{0, 0, static_cast<double>(sprite.Width), static_cast<double>(sprite.Height)};
    if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        throw SourceError(file, 1, error->message);
    }
}

} // namespace

Sprite RenderSprite(std::string name, const Element& root, const Path& file, int maxSide) {
    const double width = Numbers(root, file, "width", 1)[0];
    const double height = Numbers(root, file, "height", 1)[0];
    const double scale = Numbers(root, file, "data-scale", 1, DefaultScale)[0];
    if (std::min({width, height, scale}) <= 0 || std::max(width, height) * scale > maxSide) {
        throw SourceError(file, 1, fmt::format("size times data-scale must lie between 1 and {} texels", maxSide));
    }

    Sprite sprite;
    sprite.Name = std::move(name);
    sprite.Size = {width, height};
    sprite.Pivot = Numbers(root, file, "data-pivot", 2, "0.5 0.5");
    sprite.Border = Numbers(root, file, "data-border", 4, "0 0 0 0");
    sprite.PixelsPerUnit = Numbers(root, file, "data-ppu", 1, "100")[0];
    // Rounding up keeps at least one texel and cannot pass `maxSide`, which is whole: 101 at a
    // scale of 0.75 is 75.75, and becomes 76.
    sprite.Width = static_cast<int>(std::ceil(width * scale));
    sprite.Height = static_cast<int>(std::ceil(height * scale));
    sprite.Texels.resize(static_cast<size_t>(sprite.Width) * static_cast<size_t>(sprite.Height));

    // The view box maps the drawing's own units onto the texels, and "none" lets it stretch over
    // the fraction that the rounding added.
    const std::string viewBox = Attribute(root, "viewBox", fmt::format("0 0 {} {}", width, height));
    Paint(sprite, Serialise(With(root, {{"viewBox", viewBox}, {"preserveAspectRatio", "none"}})), file);
    return sprite;
}

} // namespace AssetBuild
