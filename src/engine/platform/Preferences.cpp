#include "engine/platform/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/core/Text.h"
#include "engine/fields/Fields.h"
#include "engine/platform/Platform.h"

namespace Engine {
namespace {

Path File() {
    return Platform::Current().DataFolder / "Preferences.json";
}

} // namespace

Preferences& Preferences::Current() {
    return PerRun<Preferences>();
}

Preferences::Preferences() {
    FileSystem& files = *Platform::Current().Files;
    try {
        if (files.IsFile(File())) {
            _values = ReadValue<decltype(_values)>(JsonReader(JsonValue::Parse(files.Read(File()))));
        }
    } catch (const Error& error) {
        Log::Warning("[Preferences] Starting without them: {}", error.what());
    }
}

bool Preferences::Has(std::string_view key) const {
    return _values.contains(std::string(key));
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = _values.Find(std::string(key));
    return value ? *value : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return ParseInt(GetString(key)).value_or(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    if (!Has(key) || GetString(key) != value) {
        _values.Set(std::string(key), std::string(value));
        Save();
    }
}

void Preferences::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void Preferences::Delete(std::string_view key) {
    if (_values.erase(std::string(key))) {
        Save();
    }
}

void Preferences::DeleteAll() {
    _values.clear();
    Save();
}

void Preferences::Save() const {
    if (Platform::Current().DataFolder.empty()) {
        return;
    }
    JsonWriter writer(Formatting::Indented);
    WriteValue(_values, writer);
    Guarded([&] { Platform::Current().Files->WriteAtomically(File(), writer.Take()); });
}

} // namespace Engine
