/*
 * Keeps every value as text in one map; the typed getters parse what `GetString` returns, and a
 * missing key reads as empty text, which leads to their fallback.
 */
#include "interfaces/Core.Interface.Profile/StorageProfile.h"

namespace Core {
namespace {

std::string Checked(std::string_view key) {
    if (key.empty()) {
        throw ArgumentError("Key is null!");
    }
    return std::string(key);
}

} // namespace

void StorageProfile::Describe(Fields& field) {
    field("Storage", _storage).Replace();
}

void StorageProfile::Set(std::string_view key, std::string value) {
    // Asked before the indexing below inserts an empty text: a new key set to "" would otherwise
    // compare equal and never be marked unsaved.
    if (!Has(key)) {
        SetDirty();
    }
    ProfileRecord::Set(_storage[Checked(key)], std::move(value));
}

bool StorageProfile::Has(std::string_view key) const {
    return _storage.contains(Checked(key));
}

std::string StorageProfile::GetString(std::string_view key, std::string fallback) const {
    const std::string* value = _storage.Find(Checked(key));
    return value ? *value : fallback;
}

int StorageProfile::GetInt(std::string_view key, int fallback) const {
    return ParseInt(GetString(key)).value_or(fallback);
}

std::int64_t StorageProfile::GetLong(std::string_view key, std::int64_t fallback) const {
    return ParseLong(GetString(key)).value_or(fallback);
}

float StorageProfile::GetFloat(std::string_view key, float fallback) const {
    // Commas are dropped before parsing, so "1,234.5" reads as 1234.5.
    return ParseFloat(Replace(GetString(key), ",", "")).value_or(fallback);
}

bool StorageProfile::GetBool(std::string_view key, bool fallback) const {
    // -1 marks a missing or unreadable number, so a stored "-1" gives the fallback too; "1" is
    // true, and "0" or "7" false.
    const int value = GetInt(key, -1);
    return value == -1 ? fallback : value == 1;
}

void StorageProfile::DeleteKey(std::string_view key) {
    if (_storage.erase(Checked(key))) {
        SetDirty();
    }
}

} // namespace Core
