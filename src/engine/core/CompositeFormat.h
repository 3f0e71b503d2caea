#pragma once

#include "engine/core/Enums.h"

#include <concepts>
#include <span>
#include <string>
#include <variant>

namespace Engine {

/// A value for a placeholder. An enumeration gives its name, and an absent value the empty text.
class FormatArgument {
public:
    FormatArgument() = default;
    FormatArgument(std::string text) : _value(std::move(text)) {}
    FormatArgument(std::string_view text) : _value(std::string(text)) {}
    FormatArgument(const char* text) : _value(std::string(text)) {}
    FormatArgument(float number) : _value(number) {}
    FormatArgument(double number) : _value(number) {}
    FormatArgument(std::same_as<bool> auto flag) : FormatArgument(flag ? "True" : "False") {}
    FormatArgument(NamedEnum auto value) : _value(EnumName(value)) {}

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    FormatArgument(T number) : _value(static_cast<std::int64_t>(number)) {}

    /// Only numbers heed `format`: "D4", "F2", "N0" (grouped), or a picture such as "00", "0.##" and "#,0".
    /// Halves round away from zero. Any other format is a `FormatError`.
    std::string ToString(std::string_view format = {}) const;

    bool operator==(const FormatArgument&) const = default;

private:
    std::variant<std::string, std::int64_t, float, double> _value;
};

/// For patterns that come from data. A placeholder is "{index}", with ",width" (negative to pad on the right) and
/// ":format" if need be; "{{" and "}}" are braces. A malformed pattern or an index out of range is a `FormatError`.
std::string CompositeFormat(std::string_view pattern, std::span<const FormatArgument> arguments);
std::string CompositeFormat(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

} // namespace Engine
