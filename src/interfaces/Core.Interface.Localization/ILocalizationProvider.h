#pragma once

#include "engine/tasks/Task.h"
#include "interfaces/Core.Interface.Localization/Locale.h"

namespace Core::Localization {

/// The source of one text table, in any locale.
class ILocalizationProvider {
public:
    virtual ~ILocalizationProvider() = default;
    virtual const std::string& ID() const = 0;
    /// Empty when there is no table.
    virtual Engine::Task<std::string> Load(Locale locale) = 0;
};

} // namespace Core::Localization
