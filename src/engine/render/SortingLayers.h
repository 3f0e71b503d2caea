#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The named layers that order all drawing within a camera, back to front. The game lists them in the asset
/// `settings/Rendering`; without it there is only "Default".
namespace SortingLayers {

inline constexpr std::string_view Default = "Default";

void Define(std::vector<std::string> names);
const std::vector<std::string>& Names();
/// Throws for a name that is not defined.
int IndexOf(std::string_view name);
/// Changes with each `Define`, so that an index found before can be known to be out of date.
std::uint64_t Definition();

} // namespace SortingLayers

} // namespace Engine
