#include "ui/Core.UI/Layout/AmountRow.h"

#include "engine/core/Text.h"
#include "engine/scene/Entity.h"
#include "engine/text/Label.h"

#include <algorithm>

namespace Core::UI {

namespace {

/// A shown amount, measured in the row's own space at the size it is drawn at.
struct Measured {
    Engine::Label* Label = nullptr;
    float Centre = 0;
    /// The ink's width, outline left out.
    float Width = 0;
    /// The outline's reach beyond the ink on each side.
    float Outline = 0;
    /// The widest empty room between two of its letters, outlines counted: between two groups of its digits.
    float Groups = 0;
    /// The ink's foot and top.
    float Low = 0;
    float High = 0;
};

/// In one line: their ink overlaps by half the lower one's height at least.
bool InOneLine(const Measured& one, const Measured& other) {
    const float shared = std::min(one.High, other.High) - std::max(one.Low, other.Low);
    return shared >= std::min(one.High - one.Low, other.High - other.Low) / 2;
}

bool IsDigit(char32_t code) {
    return code >= U'0' && code <= U'9';
}

std::optional<Measured> Measure(const Entity& row, Engine::Label& label) {
    const Engine::TextLayout& layout = label.Layout();
    if (layout.Quads.empty()) {
        return std::nullopt;
    }
    std::vector<std::pair<float, float>> letters;
    float outline = 0;
    float foot = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
    for (const Engine::TextQuad& quad : layout.Quads) {
        float low = std::numeric_limits<float>::max();
        float high = std::numeric_limits<float>::lowest();
        for (const Vec2& corner : quad.Corners) {
            const Vec3 at = row.InverseTransformPoint(label.Owner().TransformPoint(Vec3(corner, 0)));
            low = std::min(low, at.x);
            high = std::max(high, at.x);
            foot = std::min(foot, at.y);
            top = std::max(top, at.y);
        }
        letters.emplace_back(low, high);
        const float local = std::abs(quad.Corners[2].x - quad.Corners[0].x);
        if (local > 0) {
            outline = std::max(outline, label.GetTextMaterial().OutlineWidth * quad.Size * (high - low) / local);
        }
    }
    std::ranges::sort(letters);
    Measured measured{&label, 0, 0, outline, 0, foot, top};
    float right = letters.front().second;
    for (std::size_t index = 1; index < letters.size(); ++index) {
        measured.Groups = std::max(measured.Groups, letters[index].first - right - 2 * outline);
        right = std::max(right, letters[index].second);
    }
    measured.Centre = (letters.front().first + right) / 2;
    measured.Width = right - letters.front().first;
    return measured;
}

} // namespace

bool AmountRow::IsAmount(std::string_view text) {
    const std::u32string codes = Engine::DecodeUtf8(text);
    std::size_t at = 0;
    if (at < codes.size() && (codes[at] == U'+' || codes[at] == U'-' || codes[at] == U'x' || codes[at] == U'\u00D7')) {
        ++at;
    }
    return at < codes.size() && IsDigit(codes[at]) &&
           std::all_of(
               codes.begin() + std::ptrdiff_t(at), codes.end(),
               [](char32_t code) { return IsDigit(code) || code == U' ' || code == U'\u00A0' || code == U'\u202F'; });
}

void AmountRow::OnLateUpdate() {
    std::vector<Measured> amounts;
    std::map<const Engine::Label*, float> designed;
    for (const auto& held : Owner().GetComponentsInChildren<Engine::Label>()) {
        Engine::Label& label = *held;
        if (!IsAmount(label.Text())) {
            continue;
        }
        const auto known = _designed.find(&label);
        designed[&label] = known != _designed.end() ? known->second : label.Format().LargestSize();
        if (auto measured = Measure(Owner(), label)) {
            amounts.push_back(*measured);
        }
    }
    _designed = std::move(designed);
    std::ranges::sort(amounts, {}, &Measured::Centre);
    // The share of its present size that every amount can take: as the letters and the room between groups scale
    // with the size about the ink's middle, each two neighbours leave exactly enough room between them at their
    // pair's share.
    float share = std::numeric_limits<float>::max();
    for (auto left = amounts.begin(); left != amounts.end(); ++left) {
        // Its neighbour: the next one along the same line.
        const auto right = std::find_if(std::next(left), amounts.end(),
                                        [&](const Measured& other) { return InOneLine(*left, other); });
        if (right == amounts.end()) {
            continue;
        }
        const float taken = (left->Width + right->Width) / 2 + left->Outline + right->Outline +
                            ApartOverGroups * std::max(left->Groups, right->Groups);
        // Two that stand at one spot, as a row does before it is first laid out, are not yet side by side.
        if (taken > 0 && right->Centre > left->Centre) {
            share = std::min(share, (right->Centre - left->Centre) / taken);
        }
    }
    for (const Measured& amount : amounts) {
        Engine::Label& label = *amount.Label;
        // A hair under the exact share, so that rounding leaves the room whole.
        Engine::TextFormat format = label.Format();
        const float size = std::clamp(label.FontSize() * share * 0.995f,
                                      std::min(format.MinFontSize, _designed[&label]), _designed[&label]);
        float& largest = format.AutoSize && format.MaxFontSize ? *format.MaxFontSize : format.FontSize;
        if (std::abs(largest - size) > 0.25f && (share < 1 || largest < _designed[&label])) {
            largest = size;
            label.SetFormat(format);
        }
    }
}

} // namespace Core::UI
