#pragma once

#include <string>

namespace Core::PayloadGenerator {

/// A new unique id: a GUID, a colon and ten digits.
std::string Generate();

} // namespace Core::PayloadGenerator
