/*
 * Describes the table configs and picks the table for a locale, with the first entry as the
 * substitute.
 */
#include "ui/Core.Localization/LocalizationConfig.h"

namespace Core::Localization {

void LocalizationData::Describe(Fields& field) {
    field("Locale", Locale);
    field("Asset", Asset);
    field("GoogleID", GoogleID);
}

void BaseLocalizationConfig::Describe(Fields& field) {
    field("Localizations", _localizations);
}

const LocalizationData& BaseLocalizationConfig::Get(Locale locale) const {
    const auto entry = std::ranges::find(_localizations, locale, &LocalizationData::Locale);
    // With only EN and then FR listed, any other locale gets EN; an empty list throws.
    return entry == _localizations.end() ? At(_localizations, 0) : *entry;
}

LocalizationConfig::LocalizationConfig(std::string id, std::vector<LocalizationData> localizations)
    : _id(std::move(id)) {
    // Assigned in the body, since a base class's member cannot stand in the initializer list.
    _localizations = std::move(localizations);
}

void LocalizationConfig::Describe(Fields& field) {
    field("ID", _id);
    Super::Describe(field);
}

} // namespace Core::Localization
