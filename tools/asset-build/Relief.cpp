/*
 * Replaces a flat shape with a group of copies, painted from back to front, that together look
 * raised. Apply chooses Tube for strokes and Filled for areas, then puts the shape's transform,
 * opacity and filter on the finished group. Exceptions from Shade pass through to the caller.
 * Clips and gradients take their ids from one counter per object, so the shapes of one document
 * must go through the same Relief.
 */
#include "Relief.h"

#include "Shade.h"

#include <fmt/format.h>

namespace AssetBuild {
namespace {

constexpr float LipPerDepth = 1.6F;
constexpr float RimPerDepth = 0.8F;

/// Attributes that must act on the finished stack of layers, and not on each layer.
constexpr std::array GroupAttributes{"transform", "opacity", "filter"};

// Leaves out the children too, as the layers repeat the shape while Filled paints its children
// once.
Element Geometry(const Element& shape) {
    Element geometry(shape.data());
    Element& attributes = geometry.put_child(Attributes, shape.get_child(Attributes));
    for (const char* name : GroupAttributes) {
        attributes.erase(name);
    }
    return geometry;
}

// Sets the transform, so the shape must derive from Geometry, which took its own away.
Element Moved(const Element& shape, float x, float y) {
    return With(shape, {{"transform", fmt::format("translate({} {})", x, y)}});
}

Element Stroked(const Element& shape, const std::string& colour, float width) {
    return With(shape, {{"fill", "none"},
                        {"stroke", colour},
                        {"stroke-width", fmt::to_string(width)},
                        {"stroke-linejoin", "round"},
                        {"stroke-linecap", "round"}});
}

Element Tube(const std::string& tag, const Element& shape, float depth) {
    const Element line = Geometry(shape);
    const std::string colour = Attribute(shape, "stroke");
    const std::string ink = Attribute(shape, "data-ink", Shade(colour, "ink"));
    const float width = std::stof(Attribute(shape, "stroke-width", "1"));
    Element group;
    // A stroke of 10 with depth 6 gets ink 22 wide, which shows 6 on each side. The colour and the
    // highlight are narrower and shift up and left, so the dark layer shows most at the lower
    // right.
    group.add_child(tag, Stroked(line, ink, width + 2 * depth));
    group.add_child(tag, Stroked(line, Shade(colour, "dark"), width));
    group.add_child(tag, Moved(Stroked(line, colour, width * 0.76F), -width * 0.03F, -width * 0.11F));
    group.add_child(tag, Moved(Stroked(line, Shade(colour, "bright"), width * 0.3F), -width * 0.1F, -width * 0.22F));
    return group;
}

} // namespace

bool Relief::Applies(const Element& shape) {
    const std::string style = Attribute(shape, "class");
    return style == "toy" || style == "inked" || style == "plain" || style == "tube";
}

Element Relief::Apply(const std::string& tag, const Element& shape, float depth) {
    Element group = Attribute(shape, "class") == "tube" ? Tube(tag, shape, depth) : Filled(tag, shape, depth);
    // On each layer, opacity would let the layers below show through.
    for (const char* name : GroupAttributes) {
        if (const std::string value = Attribute(shape, name); !value.empty()) {
            group.put(Attributes + "." + name, value);
        }
    }
    return group;
}

Element Relief::Filled(const std::string& tag, const Element& shape, float depth) {
    const Element outline = Geometry(shape);
    const std::string style = Attribute(shape, "class");
    const std::string colour = Attribute(shape, "fill");
    Element group;
    if (style != "plain") {
        // Half of the stroke lies inside the shape and is covered by the layers that follow, which
        // leaves a width of depth visible.
        group.add_child(tag, Stroked(outline, Attribute(shape, "data-ink", Shade(colour, "ink")), 2 * depth));
    }
    const Element face = style == "plain" ? outline : With(outline, {{"fill", AddGradient(group, colour)}});
    Element inside = With({}, {{"clip-path", AddClip(group, tag, outline)}});
    if (style == "toy") {
        const float rim = depth * RimPerDepth;
        // At depth 6 this clip sits 9.6 higher, which leaves a dark lip at the bottom. Inside it
        // the face moves down 4.8 and right 1.6, which bares a light rim above.
        Element top = With({}, {{"clip-path", AddClip(group, tag, Moved(outline, 0, -depth * LipPerDepth))}});
        top.add_child(tag, With(outline, {{"fill", Shade(colour, "light")}}));
        top.add_child(tag, Moved(face, rim / 3, rim));
        group.add_child(tag, With(outline, {{"fill", Shade(colour, "dark")}}));
        inside.add_child("g", top);
    } else {
        group.add_child(tag, face);
    }
    // Added last, so that they lie on the finished face.
    for (const auto& [childTag, child] : shape) {
        if (childTag != Attributes) {
            inside.add_child(childTag, child);
        }
    }
    group.add_child("g", inside);
    return group;
}

std::string Relief::AddClip(Element& group, const std::string& tag, const Element& shape) {
    const std::string id = fmt::format("relief{}", _nextId++);
    // Clipping ignores fill-rule, so a shape with holes needs the same rule as its clip-rule.
    group.add_child("clipPath", With({}, {{"id", id}}))
        .add_child(tag, With(shape, {{"clip-rule", Attribute(shape, "fill-rule", "nonzero")}}));
    return fmt::format("url(#{})", id);
}

std::string Relief::AddGradient(Element& group, const std::string& colour) {
    const std::string id = fmt::format("relief{}", _nextId++);
    Element& gradient = group.add_child("linearGradient", With({}, {{"id", id}, {"x2", "0"}, {"y2", "1"}}));
    gradient.add_child("stop", With({}, {{"offset", "0"}, {"stop-color", Shade(colour, "bright")}}));
    gradient.add_child("stop", With({}, {{"offset", "0.55"}, {"stop-color", colour}}));
    gradient.add_child("stop", With({}, {{"offset", "1"}, {"stop-color", Shade(colour, "dim")}}));
    return fmt::format("url(#{})", id);
}

} // namespace AssetBuild
