#pragma once

#include "engine/platform/Platform.h"
#include "foundation/Core.Json/Json.h"

namespace Core {

/// For debugging: puts the plain JSON of a value on the clipboard.
template <class T>
void SerializeToClipboard(const T& target, Formatting formatting = Formatting::Indented) {
    Platform::Current().WriteClipboard(Json::Serialize(target, formatting, JsonSettings::Plain()));
}

/// The same, as the one member `key` of an object.
template <class T>
void SerializeToClipboard(const T& target, const std::string& key, Formatting formatting = Formatting::Indented) {
    const JsonValue member = JsonValue::Parse(Json::Serialize(target, Formatting::Compact, JsonSettings::Plain()));
    SerializeToClipboard(OrderedMap<std::string, JsonValue>{{key, member}}, formatting);
}

} // namespace Core
