#pragma once

#include <boost/property_tree/ptree.hpp>
#include <initializer_list>
#include <string>
#include <utility>

namespace AssetBuild {

/// An element's text and children; the attributes hang under the child `Attributes`.
using Element = boost::property_tree::ptree;
using AttributeList = std::initializer_list<std::pair<std::string, std::string>>;

inline const std::string Attributes = "<xmlattr>";

inline std::string Attribute(const Element& element, const std::string& name, const std::string& fallback = {}) {
    return element.get(Attributes + "." + name, fallback);
}

/// A copy of `element` with these attributes set.
inline Element With(Element element, AttributeList attributes) {
    for (const auto& [name, value] : attributes) {
        element.put(Attributes + "." + name, value);
    }
    return element;
}

} // namespace AssetBuild
