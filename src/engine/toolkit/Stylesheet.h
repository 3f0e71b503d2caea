#pragma once

#include "engine/assets/Asset.h"
#include "engine/fields/Fields.h"
#include "engine/render/Sprite.h"

/// A retained tree of elements for tools, built in code and styled by class. It draws through a canvas.
/// Its coordinates are the canvas's units, from the top left of the root, with y down.
namespace Engine::Toolkit {

BOOST_DEFINE_ENUM_CLASS(Alignment, Stretch, Start, Center, End)

/// What one rule says. Whatever it leaves unset, it leaves to the other rules.
struct Style {
    void Describe(Fields& field);
    /// Takes over what `other` sets.
    void Overlay(const Style& other);

    std::optional<bool> Hidden;
    /// Children stand side by side, not one below the other; with `Wrap`, in as many lines as they need.
    std::optional<bool> Row;
    std::optional<bool> Wrap;
    std::optional<float> Gap;
    /// Left, bottom, right, top.
    std::optional<Vec4> Padding;
    /// Of the children: across their direction, and along it.
    std::optional<Alignment> Align;
    std::optional<Alignment> Justify;

    /// Out of the flow, at its parent's top left.
    std::optional<bool> Absolute;
    /// An absolute element covers its parent.
    std::optional<bool> Fill;
    /// Its share of the room that is left, or lacking.
    std::optional<float> Grow;
    std::optional<float> Width;
    /// As a fraction of the parent's.
    std::optional<float> RelativeWidth;
    std::optional<float> MinWidth;
    std::optional<float> Height;
    std::optional<float> MaxHeight;

    /// An element with a background takes the pointer. `Shape` is a white sprite that the colour tints.
    std::optional<Color> Background;
    std::shared_ptr<Sprite> Shape;
    std::shared_ptr<Sprite> Icon;

    // These pass down to the children.
    std::optional<Color> TextColor;
    std::optional<float> FontSize;
    std::optional<Alignment> TextAlign;
};

/// Rules by selector: "Button" for a kind of element, ".class", or "#name". Of two that apply, the later wins.
class Stylesheet final : public Asset {
    ENGINE_TYPE(Stylesheet, Asset)

    void Describe(Fields& field) override { field("rules", Rules); }

    OrderedMap<std::string, Style> Rules;
};

} // namespace Engine::Toolkit
