#pragma once

#include <compare>
#include <optional>
#include <string>

namespace Core {

/// Two to four numbers. A missing one ranks lowest, so 1.4 comes before 1.4.0.
struct Version {
    int Major = 0;
    int Minor = 0;
    int Build = -1;
    int Revision = -1;

    static std::optional<Version> TryParse(std::string_view text);
    /// Throws a `FormatError`.
    static Version Parse(std::string_view text);
    std::string ToString() const;

    auto operator<=>(const Version&) const = default;
};

} // namespace Core
