/*
 * Fetches a locale's table through the configuration, and gives an empty text when there is no
 * configuration or the load yields no asset.
 */
#include "ui/Core.Localization/LocalizationProvider.h"

namespace Core::Localization {

LocalizationProvider::LocalizationProvider(std::string id, std::shared_ptr<const ILocalizationConfig> config)
    : _id(std::move(id)), _config(std::move(config)) {}

Task<std::string> LocalizationProvider::Load(Locale locale) {
    if (!_config) {
        co_return "";
    }
    const auto table = co_await _config->Get(locale).Asset.LoadAsync();
    co_return table ? table->Text : "";
}

} // namespace Core::Localization
