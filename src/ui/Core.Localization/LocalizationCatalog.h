#pragma once

#include "ui/Core.Localization/LocalizationConfig.h"

namespace Core::Localization {

/// The tables that are loaded at start-up.
class LocalizationCatalog final : public Asset {
    ENGINE_TYPE(LocalizationCatalog, Asset)

    /// Those that the file lists, then one for every other "<TableFolder>/<id>/en" with the translations beside it.
    std::vector<std::shared_ptr<BaseLocalizationConfig>> Configs;

    void Describe(Fields& field) override;
    void OnLoaded() override;

private:
    void AddUnlessListed(const std::string& id);

    std::string _tableFolder;
};

} // namespace Core::Localization
