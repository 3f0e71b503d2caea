#pragma once

#include "interfaces/Core.Interface.Localization/ILocalizationProvider.h"
#include "ui/Core.Localization/LocalizationConfig.h"

namespace Core::Localization {

/// Reads the tables of a configuration from the asset catalogue.
class LocalizationProvider final : public Object, public ILocalizationProvider {
public:
    LocalizationProvider(std::string id, std::shared_ptr<const ILocalizationConfig> config);

    const std::string& ID() const override { return _id; }
    Task<std::string> Load(Locale locale) override;

private:
    std::string _id;
    std::shared_ptr<const ILocalizationConfig> _config;
};

} // namespace Core::Localization
