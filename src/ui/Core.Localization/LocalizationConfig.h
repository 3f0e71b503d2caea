#pragma once

#include "foundation/Core.Common/AssetReference.h"
#include "interfaces/Core.Interface.Localization/Locale.h"

namespace Core::Localization {

struct LocalizationData {
    Localization::Locale Locale = Locale::EN;
    AssetReference<TextAsset> Asset;
    /// The spreadsheet that the table was exported from, for its authors.
    std::string GoogleID;

    void Describe(Fields& field);
};

/// One table in several locales.
class ILocalizationConfig {
public:
    virtual ~ILocalizationConfig() = default;
    virtual std::string ID() const = 0;
    virtual const std::vector<LocalizationData>& Localizations() const = 0;
    /// The first entry stands in for a locale that has none. Throws when there are no entries at all.
    virtual const LocalizationData& Get(Locale locale) const = 0;
};

class BaseLocalizationConfig : public Asset, public ILocalizationConfig {
    ENGINE_TYPE(BaseLocalizationConfig, Asset)

    void Describe(Fields& field) override;

    const std::vector<LocalizationData>& Localizations() const override { return _localizations; }
    const LocalizationData& Get(Locale locale) const override;

protected:
    std::vector<LocalizationData> _localizations;
};

class LocalizationConfig final : public BaseLocalizationConfig {
    ENGINE_TYPE(LocalizationConfig, BaseLocalizationConfig)

    LocalizationConfig() = default;
    LocalizationConfig(std::string id, std::vector<LocalizationData> localizations);

    void Describe(Fields& field) override;

    std::string ID() const override { return _id; }

private:
    std::string _id;
};

} // namespace Core::Localization
