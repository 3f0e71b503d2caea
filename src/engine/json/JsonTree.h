#pragma once

// The whole tree library: for the few source files that build or edit JSON by hand. Keep it out of headers.

#include "engine/json/JsonValue.h"

#include <boost/json/value.hpp>

namespace Engine {

using JsonTree = boost::json::value;

/// Lays `patch` over `target`: objects merge member by member, a null member removes, anything else replaces.
void MergeJson(JsonTree& target, const JsonTree& patch);

} // namespace Engine
