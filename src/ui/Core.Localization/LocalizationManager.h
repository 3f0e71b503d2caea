#pragma once

#include "app/Core.Cheats/CheatList.h"
#include "app/Core.Setup/ISetupable.h"
#include "interfaces/Core.Interface.Localization/ILocalizationManager.h"
#include "interfaces/Core.Interface.Localization/ILocalizationOverride.h"
#include "ui/Core.Localization/KeyTable.h"
#include "ui/Core.Localization/Language.h"

namespace Core::Localization {

class FontManager;
class LocalizationCatalog;

/// Turns keys into the player's language: a live override first, then the loaded tables. A key that the language's
/// tables lack is logged, and shows its English text where there is one.
class LocalizationManager final : public Object, public ILocalizationManager, public ISetupable, public ICheatProvider {
    ENGINE_TYPE(LocalizationManager, Object)

    void Inject(Injector& in) override;

    SetupAttribute Attribute() const override { return {{SetupID::Localization}, {SetupID::LiveOps}}; }
    Task<bool> Setup() override;

    Locale GetLocale() const override { return _locale; }
    void AddLocalizable(Ref<ILocalizable> holder) override;
    void RemoveLocalizable(Ref<ILocalizable> holder) override;
    std::string Localize(const LocalizationText& text) const override;
    Task<> Register(std::shared_ptr<ILocalizationProvider> provider) override;
    void Unregister(std::string_view id) override;
    void Unregister(const ILocalizationProvider& provider) override;

    /// The holders listed, the dead among them until the next sweep.
    std::size_t HolderCount() const { return _holders.size(); }

    /// Switches the language and stores the choice. Players cannot: their game follows the device.
    Task<> Apply(Locale locale);

    std::vector<CheatList> Cheats() override;

private:
    struct Table {
        std::shared_ptr<ILocalizationProvider> Provider;
        std::vector<std::string> Keys;
        std::vector<std::string> EnglishKeys;
    };

    std::optional<std::string> Find(std::string_view name) const;
    std::string Parameterize(const std::string& text, const TextParameters& parameters) const;

    std::vector<Table>::iterator TableOf(const ILocalizationProvider& provider);
    Task<> LoadLocales(std::shared_ptr<ILocalizationProvider> provider);
    Task<> ReloadLocales();
    void ClearTexts();
    void ApplyToOverride();
    void SetLiterals() const;
    void RefreshHolders();

    CheatItems LanguageButtons();
    CheatAction DebugLocales();
    void TitleCheatGroup();

    Ref<FontManager> _fontManager;
    Ref<LocalizationCatalog> _catalog;
    Ref<ILocalizationOverride> _localizationOverride;

    Locale _locale = Language::Get();
    KeyTable _texts;
    /// The English tables, while another language is shown.
    KeyTable _english;
    std::vector<Table> _tables;
    std::vector<Ref<ILocalizable>> _holders;
    std::shared_ptr<CheatItem> _cheatGroup;
};

} // namespace Core::Localization
