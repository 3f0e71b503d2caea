#pragma once

#include "engine/core/OrderedMap.h"

#include <string>

namespace Engine {

/// Small settings by key, kept outside the persistent-data folder. Every change is written at once, atomically; a
/// disk that fails is logged and the value still holds for this run.
class Preferences {
public:
    static Preferences& Current();
    Preferences();

    bool Has(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;

    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    void Delete(std::string_view key);
    void DeleteAll();

private:
    void Save() const;

    OrderedMap<std::string, std::string> _values;
};

} // namespace Engine
