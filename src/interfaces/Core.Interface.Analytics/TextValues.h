/*
 * Turns analytics properties into texts under the same keys, in the order they are iterated.
 */
#pragma once

#include "foundation/Core.Common/Collections/OrderedDictionary.h"
#include "interfaces/Core.Interface.Analytics/IAnalyticsBackend.h"

namespace Core::Analytics {

inline TextValues ToTextValues(const Properties& properties) {
    TextValues texts;
    for (const auto& [key, value] : properties) {
        // Null stays null, so it remains distinct from an empty text.
        texts.Set(key, value.IsNull() ? std::nullopt : std::optional(value.ToString()));
    }
    return texts;
}

} // namespace Core::Analytics
