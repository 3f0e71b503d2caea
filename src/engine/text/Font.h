#pragma once

#include "engine/assets/Asset.h"

#include <string>
#include <vector>

namespace Engine {

class FontFace;

/// An asset that names an installed typeface, and the fonts to try for the characters that it lacks.
class Font final : public Asset {
    ENGINE_TYPE(Font, Asset)

    /// The font of every text that names none.
    static constexpr std::string_view DefaultAddress = "fonts/main";

    Font() = default;
    Font(std::string family, std::string style);

    void Describe(Fields& field) override;

    /// Opened on first use, so that an idle fallback costs nothing.
    FontFace& Face() const;

    /// In ems. They are chosen, not read from the typeface, so that every script looks centred in a button.
    float Ascent() const { return _ascent; }
    float Descent() const { return _descent; }

    /// How far the strokes are thickened on each side, in ems.
    float Weight() const { return _weight; }

    /// Tried in order. Their own fallbacks do not count.
    const std::vector<std::shared_ptr<Font>>& Fallbacks() const { return _fallbacks; }
    void SetFallbacks(std::vector<std::shared_ptr<Font>> fallbacks);
    /// Rises whenever the fallbacks are set.
    int Revision() const { return _revision; }

    /// The characters that this font, as a fallback, draws in place of the font whose chain it is in: a script may
    /// want its own digits, say, where the main font's would read as one of its letters.
    const std::u32string& Takes() const { return _takes; }
    void SetTakes(std::u32string characters) { _takes = std::move(characters); }
    void OnLoaded() override;

    /// The first fallback that takes the character, else this font or the first fallback that has it; null when none
    /// has it.
    const Font* FindFontFor(char32_t character) const;

private:
    std::string _family;
    std::string _style = "Regular";
    float _ascent = 0.96f;
    float _descent = 0.24f;
    float _weight = 0;
    std::string _takesText;
    std::u32string _takes;
    std::vector<std::shared_ptr<Font>> _fallbacks;
    int _revision = 0;
    mutable FontFace* _face = nullptr;
};

} // namespace Engine
