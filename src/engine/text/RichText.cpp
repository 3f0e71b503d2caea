/*
 * Turns tagged markup into characters with one resolved style each. MarkupReader consumes the
 * string from the front: a recognised tag changes the current colour, size or boldness, or adds a
 * sprite, and other text is appended in the style in force at that point. Plain reads no tags and
 * gives each character the default style.
 */
#include "engine/text/RichText.h"

#include "engine/core/Text.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr char32_t ObjectReplacement = U'\uFFFC';

struct SizeChange {
    float factor = 1;
    float offset = 0;
};

// The result is applied as fontSize * factor + offset. "60" gives {0, 60}, "+8" gives {1, 8},
// "80%" gives {0.8, 0}, and "-20%" also gives {0.8, 0}, since -0.2 is added to 1. Infinity and NaN
// are refused.
std::optional<SizeChange> ParseSize(std::string_view value) {
    const bool isRelative = value.starts_with('+') || value.starts_with('-');
    const bool isPercentage = value.ends_with('%');
    const std::optional<float> number = ParseFloat(value.substr(0, value.size() - isPercentage));
    if (!number || !std::isfinite(*number)) {
        return std::nullopt;
    }
    return isPercentage ? SizeChange{*number / 100 + isRelative, 0} : SizeChange{isRelative ? 1.0f : 0.0f, *number};
}

class MarkupReader {
public:
    RichText Read(std::string_view markup) && {
        while (!markup.empty()) {
            const std::size_t close = markup.starts_with('<') ? markup.find('>') : std::string_view::npos;
            if (close != std::string_view::npos && ApplyTag(markup.substr(1, close - 1))) {
                markup.remove_prefix(close + 1);
            } else {
                // The search starts at 1 so that a '<' that opens no tag is itself consumed and
                // the loop advances. In "<3 <b>x" the run is "<3 ", and the bold tag after it is
                // still recognised.
                const std::string_view run = markup.substr(0, markup.find('<', 1));
                Append(DecodeUtf8(run));
                markup.remove_prefix(run.size());
            }
        }
        return std::move(_text);
    }

private:
    bool ApplyTag(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        if (equals == std::string_view::npos) {
            return ApplySwitch(tag);
        }
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = tag.substr(equals + 1);
        if (name == "sprite" && !value.empty()) {
            Append({ObjectReplacement});
            // The index is taken before the address is added, so it points at the new entry.
            _text.Styles.back().Sprite = static_cast<int>(_text.Sprites.size());
            _text.Sprites.emplace_back(value);
            return true;
        }
        return (name == "color" && Push(_colors, Color::Parse(value))) ||
               (name == "size" && Push(_sizes, ParseSize(value)));
    }

    bool ApplySwitch(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            // The floor of 0 keeps a stray closing tag from cancelling a later opening one.
            _boldDepth = std::max(0, _boldDepth + (tag == "b" ? 1 : -1));
            return true;
        }
        return (tag == "/color" && Pop(_colors)) || (tag == "/size" && Pop(_sizes));
    }

    template <typename T>
    static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
        if (value) {
            stack.push_back(*value);
        }
        return value.has_value();
    }

    // A closing tag with nothing to close still counts as a tag, so it does not show up in the
    // text.
    template <typename T>
    static bool Pop(std::vector<T>& stack) {
        if (!stack.empty()) {
            stack.pop_back();
        }
        return true;
    }

    void Append(const std::u32string& characters) {
        // Only the innermost size counts: "+8" inside "50%" adds to the base font size, not to the
        // halved one.
        const SizeChange size = _sizes.empty() ? SizeChange{} : _sizes.back();
        CharacterStyle style;
        style.Color = _colors.empty() ? std::nullopt : std::optional(_colors.back());
        style.SizeFactor = size.factor;
        style.SizeOffset = size.offset;
        style.Bold = _boldDepth > 0;
        _text.Characters += characters;
        _text.Styles.resize(_text.Characters.size(), style);
    }

    RichText _text;
    std::vector<Color> _colors;
    std::vector<SizeChange> _sizes;
    int _boldDepth = 0;
};

} // namespace

float CharacterStyle::Size(float fontSize) const {
    // An offset of -80 at font size 72 gives 0, not a negative size.
    return std::max(0.0f, fontSize * SizeFactor + SizeOffset);
}

RichText RichText::Parse(std::string_view markup) {
    return MarkupReader().Read(markup);
}

RichText RichText::Plain(std::string_view text) {
    RichText plain;
    plain.Characters = DecodeUtf8(text);
    plain.Styles.resize(plain.Characters.size());
    return plain;
}

} // namespace Engine
