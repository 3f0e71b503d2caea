/*
 * Parses XML text into a Boost property tree, and turns the parser's exception into the engine's
 * `FormatError`, so that callers need not catch Boost's own type.
 */
#include "foundation/Core.Common/Extensions/XmlExtensions.h"

#include "engine/core/Errors.h"

#include <boost/property_tree/xml_parser.hpp>

#include <sstream>

namespace Core {

std::optional<boost::property_tree::ptree> ToXML(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    try {
        std::istringstream stream{std::string(text)};
        boost::property_tree::ptree document;
        read_xml(stream, document);
        return document;
    } catch (const boost::property_tree::xml_parser_error& error) {
        throw Engine::FormatError("{}", error.what());
    }
}

} // namespace Core
