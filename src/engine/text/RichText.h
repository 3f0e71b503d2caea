#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct CharacterStyle {
    std::optional<Engine::Color> Color;
    float SizeFactor = 1;
    float SizeOffset = 0;
    bool Bold = false;
    /// Index into `RichText::Sprites`.
    std::optional<int> Sprite;

    float Size(float fontSize) const;
};

/// Text with its tags resolved. The tags, of which the first three nest and are closed with `</name>`:
///
///     <b>
///     <color=#RRGGBB>  <color=#RRGGBBAA>
///     <size=60>  <size=+8>  <size=-8>  <size=80%>
///     <sprite=address>
///
/// Anything else in angle brackets is ordinary text.
struct RichText {
    std::u32string Characters;
    /// One to a character.
    std::vector<CharacterStyle> Styles;
    /// Addresses. Each sprite stands in the text as one character.
    std::vector<std::string> Sprites;

    static RichText Parse(std::string_view markup);
    static RichText Plain(std::string_view text);
};

} // namespace Engine
