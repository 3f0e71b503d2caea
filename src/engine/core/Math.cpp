/*
 * Parses hexadecimal colours, combines rectangles and provides small number helpers.
 */
#include "engine/core/Math.h"

#include "engine/core/Errors.h"

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hexadecimal digit, so ending early means
    // bad text.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    return text.size() == 7 ? Hex(bits) : Hex(bits >> 8, float(bits & 255) / 255);
}

Rect Rect::Union(const Rect& other) const {
    return FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min = glm::max(Min(), other.Min());
    // Rectangles that do not meet give one of no size along the gap: 0 to 2 and 5 to 7 give 5 to
    // 5, not 5 to 2.
    return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + (target > current ? maxStep : -maxStep);
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The floor makes two zeros count as equal, as 0 < 0 would fail.
    return std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::denorm_min() * 8);
}

std::int64_t Remainder(std::int64_t value, std::int64_t divisor) {
    if (divisor == 0) {
        throw RangeError("Division by zero.");
    }
    // The lowest 64-bit value overflows when divided by -1, and the remainder is 0 anyway.
    return divisor == -1 ? 0 : value % divisor;
}

} // namespace Engine
