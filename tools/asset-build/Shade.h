#pragma once

#include <string>
#include <string_view>

namespace AssetBuild {

/// A tone of the colour "#RRGGBB": "pale", "light", "bright", "dim", "dark" or "ink", from lightest to darkest.
/// Light tones lean to warm white and dark ones to violet, which keeps them from turning grey.
/// Throws `std::invalid_argument` for any other colour form or tone.
std::string Shade(std::string_view colour, std::string_view tone);

} // namespace AssetBuild
