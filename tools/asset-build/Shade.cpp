/*
 * Mixes a tone channel by channel: a power curve changes the depth of the colour, then a blend
 * pulls it towards the tone's tint.
 */
#include "Shade.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace AssetBuild {
namespace {

struct Tone {
    std::string_view Name;
    float Gamma; // above 1 deepens the hue, below 1 lifts it
    // As 0xRRGGBB.
    unsigned Towards;
    float Amount;
};

constexpr std::array Tones{
    Tone{"pale", 0.7F, 0xFFFDF4, 0.68F}, Tone{"light", 0.7F, 0xFFFBE6, 0.38F}, Tone{"bright", 0.75F, 0xFFF8D8, 0.12F},
    Tone{"dim", 1.25F, 0x4A1450, 0.08F}, Tone{"dark", 1.5F, 0x3C1048, 0.22F},  Tone{"ink", 1.9F, 0x260C30, 0.58F},
};

unsigned ParseColour(std::string_view colour) {
    unsigned value = 0;
    const char* end = colour.data() + colour.size();
    // from_chars stops at the first character that is no hex digit, so reaching the end proves
    // that all six are.
    if (colour.size() != 7 || colour[0] != '#' || std::from_chars(colour.data() + 1, end, value, 16).ptr != end) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a colour of the form #RRGGBB", colour));
    }
    return value;
}

} // namespace

std::string Shade(std::string_view colour, std::string_view tone) {
    const auto* found = std::ranges::find(Tones, tone, &Tone::Name);
    if (found == Tones.end()) {
        throw std::invalid_argument(fmt::format("unknown tone \"{}\"", tone));
    }
    const unsigned value = ParseColour(colour);
    std::string result = "#";
    for (const int shift : {16, 8, 0}) {
        const auto channel = [shift](unsigned rgb) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
        // #F00000 in "dark": red 0.941 to the power 1.5 is 0.913, and 22% of the way from there to
        // 0.235 is 0.764, or C3. The whole result is #C30410.
        const float mixed = std::lerp(std::pow(channel(value), found->Gamma), channel(found->Towards), found->Amount);
        result += fmt::format("{:02X}", std::lround(mixed * 255));
    }
    return result;
}

} // namespace AssetBuild
