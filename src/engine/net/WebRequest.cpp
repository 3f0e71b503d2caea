/*
 * Sets a header by erasing those whose names match, ignoring case, and appending the new pair.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Text.h"

namespace Engine {

void WebRequest::SetHeader(std::string name, std::string value) {
    std::erase_if(Headers, [&](const auto& header) { return EqualsIgnoreCase(header.first, name); });
    Headers.emplace_back(std::move(name), std::move(value));
}

} // namespace Engine
