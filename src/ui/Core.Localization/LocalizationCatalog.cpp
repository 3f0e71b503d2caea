/*
 * Completes the listed configs when the catalog is loaded, by scanning the asset addresses for
 * English tables in the table folder.
 */
#include "ui/Core.Localization/LocalizationCatalog.h"

namespace Core::Localization {

void LocalizationCatalog::Describe(Fields& field) {
    field("Configs", Configs);
    field("TableFolder", _tableFolder);
}

void LocalizationCatalog::OnLoaded() {
    for (const auto& locator : Assets::Locators()) {
        for (const auto& [address, location] : locator->Locations()) {
            const Path table(address);
            // With the folder "tables", "tables/shop/en" matches and yields the id "shop"; an
            // address one level deeper does not.
            if (table.filename() == LanguageCode(Locale::EN) && table.parent_path().parent_path() == _tableFolder) {
                AddUnlessListed(table.parent_path().filename());
            }
        }
    }
}

void LocalizationCatalog::AddUnlessListed(const std::string& id) {
    // Also covers an address that several locators offer, since the first find is in the list by
    // then.
    if (std::ranges::any_of(Configs, [&](const auto& config) { return Require(config).ID() == id; })) {
        return;
    }
    std::vector<LocalizationData> tables;
    for (const EnumEntry& entry : EnumTableOf<Locale>()) {
        const auto locale = static_cast<Locale>(entry.value);
        const std::string address = fmt::format("{}/{}/{}", _tableFolder, id, LanguageCode(locale));
        if (Assets::Locate(address)) {
            // English goes first because a config's first entry stands in for locales it lacks.
            tables.insert(locale == Locale::EN ? tables.begin() : tables.end(),
                          {locale, AssetReference<TextAsset>(address)});
        }
    }
    Configs.push_back(std::make_shared<LocalizationConfig>(id, std::move(tables)));
}

} // namespace Core::Localization
