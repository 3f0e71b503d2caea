#include "engine/text/ShapedText.h"

#include "engine/text/Font.h"
#include "engine/text/FontFace.h"

#include <fribidi.h>
#include <linebreak.h>
#include <raqm.h>

#include <algorithm>
#include <map>
#include <span>

namespace Engine {
namespace {

constexpr float EmsPerShaperUnit = 1.0f / (64 * FontFace::PixelsPerEm);
constexpr float SpriteAdvance = 1.25f;
constexpr float BoldWeight = 0.016f;
/// The groups of a number's digits are told apart by the empty room that shows between their ink, the outline included,
/// which the space between them leaves: at least this many ems, even where a thick outline eats into it,
constexpr float LeastGroupRoom = 0.27f;
/// and this many times the widest room that two of the font's digits leave side by side, the room beside a "1" most of
/// all, so that no room inside a group looks like a gap,
constexpr float GroupRoomOverDigitRoom = 2.0f;
/// and this many ems more than the two digits beside it keep of their own.
constexpr float GroupRoomOverOwnRoom = 0.22f;

bool IsInvisible(char32_t code) {
    const FriBidiCharType type = fribidi_get_bidi_type(code);
    return FRIBIDI_IS_EXPLICIT_OR_BN(type) || FRIBIDI_IS_ISOLATE(type) || code == U'\u200E' || code == U'\u200F';
}

bool IsRightToLeft(const std::vector<std::uint32_t>& codes) {
    std::vector<FriBidiCharType> types(codes.size());
    const auto length = static_cast<FriBidiStrIndex>(codes.size());
    fribidi_get_bidi_types(codes.data(), length, types.data());
    return fribidi_get_par_direction(types.data(), length) == FRIBIDI_PAR_RTL;
}

bool IsDigit(char32_t code) {
    const FriBidiCharType type = fribidi_get_bidi_type(code);
    return type == FRIBIDI_TYPE_EN || type == FRIBIDI_TYPE_AN;
}

/// Hangul syllables and jamo.
bool IsHangul(char32_t code) {
    return (code >= U'\u1100' && code <= U'\u11FF') || (code >= U'\u3130' && code <= U'\u318F') ||
           (code >= U'\uA960' && code <= U'\uA97F') || (code >= U'\uAC00' && code <= U'\uD7FF');
}

/// A letter or a digit, of whatever script: the stuff that words are made of, unlike spaces and punctuation.
bool IsWordCharacter(char32_t code) {
    const FriBidiCharType type = fribidi_get_bidi_type(code);
    return FRIBIDI_IS_LETTER(type) || FRIBIDI_IS_NUMBER(type);
}

/// Korean writes spaces between its words and breaks lines only there, never between the syllables of one word, nor
/// between a word and a number or a Latin letter that it is written against.
bool JoinsKoreanWord(char32_t before, char32_t after) {
    return (IsHangul(before) && IsWordCharacter(after)) || (IsWordCharacter(before) && IsHangul(after));
}

/// French keeps a word of a single letter ("à", "y", "a") with the word after it, so that no line ends on one.
bool EndsFrenchLetterWord(const std::vector<std::uint32_t>& codes, std::size_t space) {
    if (codes[space] != U' ' || space == 0 || !FRIBIDI_IS_LETTER(fribidi_get_bidi_type(codes[space - 1]))) {
        return false;
    }
    // Not the end of a longer word, nor of one joined by an apostrophe or a hyphen, as "jusqu’à".
    const char32_t before = space > 1 ? codes[space - 2] : U' ';
    return !IsWordCharacter(before) && before != U'’' && before != U'\'' && before != U'-';
}

std::string& Language() {
    static std::string language = "en";
    return language;
}

/// A space between two digits parts the groups of one number, as in "1 234 567".
bool IsNumberGroupSpace(const std::vector<std::uint32_t>& codes, std::size_t at) {
    return codes[at] == U' ' && at > 0 && at + 1 < codes.size() && IsDigit(codes[at - 1]) && IsDigit(codes[at + 1]);
}

/// The first of the ten digits that `digit` belongs to.
char32_t ZeroOf(char32_t digit) {
    for (const char32_t zero : {U'\u0660', U'\u06F0'}) {
        if (digit >= zero && digit < zero + 10) {
            return zero;
        }
    }
    return U'0';
}

/// The empty room that a glyph keeps after its ink, and before it, in ems.
struct SideRoom {
    float After = 0;
    float Before = 0;
};

SideRoom SideRoomOf(FontFace& face, unsigned glyph, float advance, float offset) {
    const GlyphBox box = face.Box(glyph);
    const float pixel = 1.0f / FontFace::PixelsPerEm;
    return {advance - offset - (box.Left + box.Width) * pixel, offset + box.Left * pixel};
}

/// The widest room that two of the ten digits from `zero` on leave between their ink when they stand side by side.
float WidestDigitRoom(FontFace& face, char32_t zero) {
    static std::map<std::pair<const FontFace*, char32_t>, float> known;
    const auto [entry, isNew] = known.try_emplace({&face, zero});
    if (isNew) {
        float after = -1e9f;
        float before = -1e9f;
        for (char32_t digit = zero; digit < zero + 10; ++digit) {
            if (const unsigned glyph = face.GlyphFor(digit)) {
                const SideRoom room = SideRoomOf(face, glyph, face.Advance(glyph), 0);
                after = std::max(after, room.After);
                before = std::max(before, room.Before);
            }
        }
        entry->second = std::max(after + before, 0.0f);
    }
    return entry->second;
}

bool IsHiragana(char32_t code) {
    return code >= U'\u3041' && code <= U'\u309F';
}

/// Kana and kanji, between which Japanese may break anywhere.
bool IsJapaneseLetter(char32_t code) {
    return IsHiragana(code) || (code >= U'\u30A0' && code <= U'\u30FF') || (code >= U'\u3400' && code <= U'\u4DBF') ||
           (code >= U'\u4E00' && code <= U'\u9FFF') || (code >= U'\uF900' && code <= U'\uFAFF');
}

/// Japanese writes no spaces, so the general rules let it break between any two letters, even inside a word. A phrase
/// mostly ends with a run of hiragana (its particle or ending) before the next word's kanji or katakana: a break
/// anywhere else between two letters is weak.
bool IsWeakBreak(char32_t before, char32_t after) {
    return IsJapaneseLetter(before) && IsJapaneseLetter(after) && !(IsHiragana(before) && !IsHiragana(after));
}

class ParagraphShaper {
public:
    ParagraphShaper(ShapedText& text, const Font& font, float outline, int begin, int end)
        : _text(text), _font(font), _outline(outline), _paragraph{begin, end, false, {}} {}

    ShapedParagraph Shape() && {
        for (int i = _paragraph.Begin; i < _paragraph.End; ++i) {
            Add(_text.Characters[i]);
        }
        if (!_codes.empty()) {
            HoldNumbersTogether();
            _paragraph.RightToLeft = IsRightToLeft(_codes);
            FindBreaks();
            FindGlyphs();
        }
        return std::move(_paragraph);
    }

private:
    void Add(ShapedCharacter& character) {
        const Font& font = ChooseFont(character);
        character.Extent = {font.Ascent(), font.Descent()};
        _codes.push_back(character.Code == U'\t' ? U' ' : character.Code);
        _fonts.push_back(&font);
    }

    const Font& ChooseFont(const ShapedCharacter& character) {
        // Marks and joiners are shaped together with the letter before them, so they must share its font.
        const Font& previous = _fonts.empty() ? _font : *_fonts.back();
        const bool isMark = fribidi_get_bidi_type(character.Code) == FRIBIDI_TYPE_NSM;
        if (character.IsSpace() || IsInvisible(character.Code) || character.Style.Sprite ||
            (isMark && previous.Face().Covers(character.Code))) {
            return previous;
        }
        if (const Font* font = _font.FindFontFor(character.Code)) {
            return *font;
        }
        _text.Missing += character.Code;
        return _font;
    }

    /// The space between two groups of a number's digits is laid out as a narrow space that no line breaks at, as wide
    /// as `GroupSpaceAdvance` makes it, so that the number stays whole and its groups read apart, while the text itself
    /// keeps its plain space.
    void HoldNumbersTogether() {
        for (std::size_t i = 0; i < _codes.size(); ++i) {
            if (IsNumberGroupSpace(_codes, i)) {
                _codes[i] = U'\u202F';
            }
        }
    }

    void FindBreaks() {
        [[maybe_unused]] static const bool started = (init_linebreak(), true);
        std::vector<char> breaks(_codes.size());
        set_linebreaks_utf32(_codes.data(), _codes.size(), nullptr, breaks.data());
        const bool french = Language() == "fr";
        for (std::size_t i = 0; i < breaks.size(); ++i) {
            ShapedCharacter& character = _text.Characters[_paragraph.Begin + i];
            character.MayBreakAfter = breaks[i] != LINEBREAK_NOBREAK;
            if (character.MayBreakAfter && i + 1 < _codes.size()) {
                const char32_t next = _codes[i + 1];
                // A number keeps its unit: "23時間" as much as "23Std".
                if (IsDigit(_codes[i]) && !FRIBIDI_IS_SPACE(fribidi_get_bidi_type(next))) {
                    character.MayBreakAfter = false;
                }
                if (JoinsKoreanWord(_codes[i], next) || (french && EndsFrenchLetterWord(_codes, i))) {
                    character.MayBreakAfter = false;
                }
                character.WeakBreakAfter = character.MayBreakAfter && IsWeakBreak(_codes[i], next);
            }
        }
    }

    void FindGlyphs() {
        const std::unique_ptr<raqm_t, void (*)(raqm_t*)> shaper(raqm_create(), raqm_destroy);
        raqm_set_text(shaper.get(), _codes.data(), _codes.size());
        raqm_set_par_direction(shaper.get(), _paragraph.RightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
        raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
        for (std::size_t i = 0; i < _fonts.size(); ++i) {
            raqm_set_freetype_face_range(shaper.get(), _fonts[i]->Face().Handle(), i, 1);
        }
        if (!raqm_layout(shaper.get())) {
            throw Error("A text could not be shaped");
        }
        std::size_t count = 0;
        const raqm_glyph_t* glyphs = raqm_get_glyphs(shaper.get(), &count);
        for (std::size_t i = 0; i < count; ++i) {
            AddGlyph(std::span(glyphs, count), i);
        }
    }

    float WeightOf(const raqm_glyph_t& glyph) const {
        return _fonts[glyph.cluster]->Weight() +
               (_text.Characters[_paragraph.Begin + glyph.cluster].Style.Bold ? BoldWeight : 0);
    }

    /// The advance of the space between two groups of digits, the `at`th glyph, that leaves the room between them that
    /// reads as a gap, but no more than a word's space would leave in plain text.
    float GroupSpaceAdvance(std::span<const raqm_glyph_t> glyphs, std::size_t at, float narrowSpace) const {
        if (at == 0 || at + 1 >= glyphs.size() || !IsDigit(_codes[glyphs[at - 1].cluster]) ||
            !IsDigit(_codes[glyphs[at + 1].cluster])) {
            return narrowSpace;
        }
        const raqm_glyph_t& left = glyphs[at - 1];
        const raqm_glyph_t& right = glyphs[at + 1];
        FontFace& leftFace = _fonts[left.cluster]->Face();
        FontFace& rightFace = _fonts[right.cluster]->Face();
        const float reach = WeightOf(right) + 2 * _outline;
        const float ownRoom =
            SideRoomOf(leftFace, left.index, left.x_advance * EmsPerShaperUnit, left.x_offset * EmsPerShaperUnit)
                .After +
            SideRoomOf(rightFace, right.index, right.x_advance * EmsPerShaperUnit, right.x_offset * EmsPerShaperUnit)
                .Before -
            reach;
        const float digitRoom = WidestDigitRoom(leftFace, ZeroOf(_codes[left.cluster])) - reach;
        const float room = std::max({LeastGroupRoom, GroupRoomOverDigitRoom * std::max(digitRoom, 0.0f),
                                     std::max(ownRoom, 0.0f) + GroupRoomOverOwnRoom});
        const FontFace& face = _fonts[glyphs[at].cluster]->Face();
        const float wordSpace = face.Advance(face.GlyphFor(U' ')) + WeightOf(glyphs[at]);
        return std::clamp(room - ownRoom, narrowSpace, std::max(narrowSpace, wordSpace + 2 * _outline));
    }

    void AddGlyph(std::span<const raqm_glyph_t> glyphs, std::size_t at) {
        const raqm_glyph_t& glyph = glyphs[at];
        const int index = _paragraph.Begin + static_cast<int>(glyph.cluster);
        ShapedCharacter& character = _text.Characters[index];
        const Font& font = *_fonts[glyph.cluster];
        const float weight = WeightOf(glyph);
        float advance = glyph.x_advance * EmsPerShaperUnit;
        if (character.Style.Sprite) {
            advance = SpriteAdvance;
        } else if (glyph.index == 0 && IsInvisible(character.Code)) {
            return;
        } else if (_codes[glyph.cluster] == U'\u202F' && character.Code == U' ') {
            advance = GroupSpaceAdvance(glyphs, at, advance + weight);
        } else if (advance > 0) {
            advance += weight; // Half of the added ink, so that joined letters still touch.
        }
        character.Advance += advance;
        character.StartsCluster = true;
        _paragraph.Glyphs.push_back({&font.Face(), glyph.index, index, advance,
                                     Vec2(glyph.x_offset, glyph.y_offset) * EmsPerShaperUnit, weight});
    }

    ShapedText& _text;
    const Font& _font;
    float _outline;
    ShapedParagraph _paragraph;
    std::vector<std::uint32_t> _codes;
    std::vector<const Font*> _fonts;
};

} // namespace

bool ShapedCharacter::IsSpace() const {
    return FRIBIDI_IS_SPACE(fribidi_get_bidi_type(Code));
}

ShapedText Shape(const RichText& text, const Font& font, float outline) {
    ShapedText shaped;
    const int length = static_cast<int>(text.Characters.size());
    for (int i = 0; i < length; ++i) {
        shaped.Characters.push_back({.Code = text.Characters[i], .Style = text.Styles[i]});
    }
    for (int begin = 0; begin <= length && length > 0;) {
        const auto lineFeed = std::find(text.Characters.begin() + begin, text.Characters.end(), U'\n');
        const int end = static_cast<int>(lineFeed - text.Characters.begin());
        shaped.Paragraphs.push_back(ParagraphShaper(shaped, font, outline, begin, end).Shape());
        begin = end + 1;
    }
    shaped.EmptyLine = {font.Ascent(), font.Descent()};
    return shaped;
}

void SetTextLanguage(std::string_view code) {
    Language() = code;
}

const std::string& TextLanguage() {
    return Language();
}

} // namespace Engine
