#pragma once

#include <boost/property_tree/ptree.hpp>

#include <optional>
#include <string_view>

namespace Core {

/// None for an empty text; one that is no XML is a `FormatError`.
std::optional<boost::property_tree::ptree> ToXML(std::string_view text);

} // namespace Core
