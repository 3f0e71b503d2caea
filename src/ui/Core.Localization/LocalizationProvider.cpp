#include "ui/Core.Localization/LocalizationProvider.h"

namespace Core::Localization {

LocalizationProvider::LocalizationProvider(std::string id, std::shared_ptr<const ILocalizationConfig> config)
    : _id(std::move(id)), _config(std::move(config)) {}

Task<std::string> LocalizationProvider::Load(Locale locale) {
    if (!_config) {
        co_return "";
    }
    const auto table = co_await _config->Get(locale).Asset.LoadAsync();
    // A key keeps its first text, so English shows only where a translation lags behind.
    const auto english = _config->Get(Locale::EN).Asset.Load();
    co_return table == english ? table->Text : fmt::format("{}\n{}", table->Text, WithoutByteOrderMark(english->Text));
}

} // namespace Core::Localization
