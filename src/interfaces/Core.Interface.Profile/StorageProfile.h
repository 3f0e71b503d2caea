#pragma once

#include "interfaces/Core.Interface.Profile/ProfileRecord.h"

namespace Core {

/// Loose flags and counters, kept as text. An empty key is an `ArgumentError`.
class StorageProfile final : public ProfileRecord {
    ENGINE_TYPE(StorageProfile, ProfileRecord)

    void Describe(Fields& field) override;

    void Set(std::string_view key, std::string value);
    void Set(std::string_view key, int value) { Set(key, std::to_string(value)); }
    void Set(std::string_view key, std::int64_t value) { Set(key, std::to_string(value)); }
    void Set(std::string_view key, float value) { Set(key, NumberText(value)); }
    void Set(std::string_view key, std::same_as<bool> auto value) { Set(key, int(value)); }

    bool Has(std::string_view key) const;
    // The fallback also stands in for a text that is no number.
    std::string GetString(std::string_view key, std::string fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    std::int64_t GetLong(std::string_view key, std::int64_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;

    void DeleteKey(std::string_view key);

private:
    OrderedMap<std::string, std::string> _storage;
};

} // namespace Core
