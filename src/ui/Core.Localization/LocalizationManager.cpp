/*
 * Loads the texts of the current locale, with English beside them, looks keys up in them and has
 * the listed holders show the result. Setup and Apply both clear the texts, load them through
 * LoadLocales and then set the time literals. _tables records which keys each provider put into
 * _texts and _english, so that one provider's texts can be replaced or withdrawn alone. _locale
 * and _tables can change during each co_await, so the loading code checks them again afterwards.
 */
#include "ui/Core.Localization/LocalizationManager.h"

#include "engine/core/Sweep.h"
#include "foundation/Core.Common/Constants.h"
#include "foundation/Core.Common/Extensions/TextExtensions.h"
#include "foundation/Core.Common/TimeText.h"
#include "ui/Core.Localization/FontManager.h"
#include "ui/Core.Localization/LocalizationCatalog.h"
#include "ui/Core.Localization/LocalizationProvider.h"

#include <functional>

namespace Core::Localization {

void LocalizationManager::Inject(Injector& in) {
    in(_fontManager);
    in.Optional(_catalog);
    in.Optional(_localizationOverride);
}

Task<bool> LocalizationManager::Setup() {
    ClearTexts();
    std::vector<Task<>> loads;
    if (_catalog) {
        for (const auto& config : _catalog->Configs) {
            loads.push_back(Register(std::make_shared<LocalizationProvider>(config->ID(), config)));
        }
    }
    co_await WhenAll(std::move(loads));
    co_await _fontManager->SetupFontFallbacks(_locale);
    // Find asks the override before the tables, so it must have the locale before the literals and
    // the holders look anything up.
    ApplyToOverride();
    SetLiterals();
    // The loads refreshed the holders before the font fallbacks were set up, and did not do so at
    // all if no table had text.
    RefreshHolders();
    co_return true;
}

void LocalizationManager::AddLocalizable(Ref<ILocalizable> holder) {
    // A holder listed twice would be localized twice at each refresh.
    if (std::ranges::find(_holders, holder) == _holders.end()) {
        // A holder on an entity that was never active is destroyed without a word, so the dead are swept out.
        AppendSweepingDead(_holders, std::move(holder), std::logical_not());
    }
}

void LocalizationManager::RemoveLocalizable(Ref<ILocalizable> holder) {
    std::erase(_holders, holder);
}

// The part of the key before the first colon is the name to look up. A second part, split at
// semicolons, takes the place of the text's own parameters: "level:5;9" looks up "level" and fills
// in 5 and 9. A name found neither in the locale nor in English shows the whole key, inline
// parameters included.
std::string LocalizationManager::Localize(const LocalizationText& text) const {
    if (!text.IsValid()) {
        return {};
    }
    const std::vector<std::string> pieces = Split(text.Key(), ':');
    const std::string& name = pieces[0];
    // Returns before the lookup, so showing the names logs no warnings about missing keys.
    if (Constants::Admin() && Constants::DebugLocales()) {
        return name;
    }
    std::optional<std::string> found = Find(name);
    if (!found) {
        Log::Warning("{}: no localization for key: {}", EnumName(_locale), name);
        const std::string* english = _english.Find(name);
        if (!english) {
            return ReplaceZWSP(text.Key());
        }
        found = *english;
    }
    if (pieces.size() == 1) {
        return ReplaceZWSP(Parameterize(*found, text.Parameters()));
    }
    const std::vector<std::string> inlined = Split(pieces[1], ';');
    return ReplaceZWSP(Parameterize(*found, TextParameters(inlined.begin(), inlined.end())));
}

Task<> LocalizationManager::Register(std::shared_ptr<ILocalizationProvider> provider) {
    // Providers are told apart by address, not by ID: the same object is not loaded again once it
    // has a table, but two objects that share an ID both load.
    return TableOf(Require(provider)) == _tables.end() ? LoadLocales(std::move(provider)) : Task<>();
}

void LocalizationManager::Unregister(std::string_view id) {
    // Loops over a copy, because the call inside erases from _tables.
    for (const Table& table : std::vector(_tables)) {
        if (table.Provider->ID() == id) {
            Unregister(*table.Provider);
        }
    }
}

void LocalizationManager::Unregister(const ILocalizationProvider& provider) {
    if (const auto table = TableOf(provider); table != _tables.end()) {
        _texts.Remove(table->Keys);
        _english.Remove(table->EnglishKeys);
        _tables.erase(table);
    }
}

// _locale changes before the first co_await, so a load already under way sees the switch and
// fetches again. Applying the current locale does nothing.
Task<> LocalizationManager::Apply(Locale locale) {
    if (locale == _locale) {
        co_return;
    }
    Constants::SetDebugLocales(false);
    _locale = locale;
    Language::Set(locale);
    ApplyToOverride();
    co_await ReloadLocales();
    TitleCheatGroup();
}

std::vector<CheatList> LocalizationManager::Cheats() {
    CheatList list{.Header = "!General"};
    // LanguageButtons reads the first config, so there must be one. The group is kept so that a
    // later Apply can change its title.
    if (_catalog && !_catalog->Configs.empty()) {
        _cheatGroup = std::make_shared<Core::Cheats::GroupH>(LanguageButtons());
        TitleCheatGroup();
        list.Cheats.push_back(_cheatGroup);
    }
    return {list};
}

std::optional<std::string> LocalizationManager::Find(std::string_view name) const {
    if (_localizationOverride) {
        // An override's text wins even when it is empty; only a missing one falls through to the
        // tables.
        if (std::optional<std::string> text = _localizationOverride->TryGetLocalizedString(name)) {
            return text;
        }
    }
    const std::string* text = _texts.Find(name);
    return text ? std::optional(*text) : std::nullopt;
}

std::string LocalizationManager::Parameterize(const std::string& text, const TextParameters& parameters) const {
    // Without parameters the text is never formatted, so any braces in it stay as they are.
    if (parameters.empty()) {
        return text;
    }
    std::vector<FormatArgument> values;
    for (const TextParameter& parameter : parameters) {
        // A nested parameter is a text with a key of its own, so it goes through Localize, which
        // may come back here for its parameters.
        values.push_back(parameter.Nested() ? Localize(*parameter.Nested()) : parameter.Value());
    }
    try {
        return CompositeFormat(text, values);
    } catch (const FormatError&) {
        // A text that does not fit its parameters is logged and shown unformatted, so the error
        // does not reach the caller.
        std::string message = "Error in text parameterization: " + text;
        for (const TextParameter& parameter : parameters) {
            message += "\n" + parameter.Value().ToString();
        }
        Log::Error(message);
        Log::Exception();
        return text;
    }
}

std::vector<LocalizationManager::Table>::iterator LocalizationManager::TableOf(const ILocalizationProvider& provider) {
    return std::ranges::find_if(_tables, [&](const Table& table) { return table.Provider.get() == &provider; });
}

// Runs at least once, and again whenever _locale changed during an await: if EN was loading when
// the player's locale became AR, loaded is EN, _locale is AR, and the EN text is replaced by a
// fresh load.
Task<> LocalizationManager::LoadLocales(std::shared_ptr<ILocalizationProvider> provider) {
    std::string text;
    std::string english;
    for (std::optional<Locale> loaded; loaded != _locale;) { // The locale may be switched during the load.
        loaded = _locale;
        text = co_await provider->Load(*loaded);
        // An earlier pass may have left English text here before a switch to EN.
        english.clear();
        if (loaded != Locale::EN) {
            english = co_await provider->Load(Locale::EN);
        }
    }
    // Blank text in the current locale withdraws the provider altogether, its English keys
    // included.
    if (IsBlank(text)) {
        Unregister(*provider);
        co_return;
    }
    // Looked up only after the last await, since other loads may add or erase tables meanwhile and
    // invalidate an iterator.
    auto table = TableOf(*provider);
    if (table == _tables.end()) {
        table = _tables.insert(table, Table{provider});
    }
    // The old keys go first, or those that the new text lacks would linger.
    _texts.Remove(table->Keys);
    table->Keys = _texts.Add(text);
    _english.Remove(table->EnglishKeys);
    table->EnglishKeys = _english.Add(english);
    RefreshHolders();
}

// The providers stay recorded meanwhile, so that a second switch which overtakes this one still finds them all.
Task<> LocalizationManager::ReloadLocales() {
    ClearTexts();
    // Each load below refreshes the holders, so the fallbacks have to be in place before the first
    // one.
    co_await _fontManager->SetupFontFallbacks(_locale);
    // Loops over a copy because loads can change _tables. The check skips a provider that was
    // unregistered while an earlier one was loading.
    for (const Table& table : std::vector(_tables)) {
        if (TableOf(*table.Provider) != _tables.end()) {
            co_await LoadLocales(table.Provider);
        }
    }
    SetLiterals();
}

// The key lists are emptied with the texts they describe, while the providers stay listed for the
// reload.
void LocalizationManager::ClearTexts() {
    _texts.Clear();
    _english.Clear();
    for (Table& table : _tables) {
        table.Keys.clear();
        table.EnglishKeys.clear();
    }
}

void LocalizationManager::ApplyToOverride() {
    if (_localizationOverride) {
        _localizationOverride->ApplyLocale(LanguageCode(_locale));
    }
}

// Hands over finished strings, not keys, so it has to run again after each switch of language.
void LocalizationManager::SetLiterals() const {
    TimeText::SetLiteral(TimeInterval::Day, Localize("time.day"));
    TimeText::SetLiteral(TimeInterval::Hour, Localize("time.hour"));
    TimeText::SetLiteral(TimeInterval::Minute, Localize("time.minute"));
    TimeText::SetLiteral(TimeInterval::Second, Localize("time.second"));
}

void LocalizationManager::RefreshHolders() {
    std::erase(_holders, nullptr);
    // The copy lets a holder add or remove holders while it localizes, and the lock skips one that
    // has died since the sweep.
    for (const Ref<ILocalizable>& holder : std::vector(_holders)) {
        if (const auto alive = holder.Lock()) {
            alive->Localize();
        }
    }
}

CheatItems LocalizationManager::LanguageButtons() {
    using Core::Cheats::Button;
    CheatItems buttons;
    for (const LocalizationData& data : _catalog->Configs.front()->Localizations()) {
        const Locale locale = data.Locale;
        buttons.push_back(std::make_shared<Button>(EnumName(locale), [this, locale] { Apply(locale).Forget(); }));
    }
    // Drops the stored choice, then applies the language that Language::Get gives without it.
    buttons.push_back(std::make_shared<Button>("X", [this] {
        Language::Unset();
        Apply(Language::Get()).Forget();
    }));
    buttons.push_back(std::make_shared<Button>("K", [this] { return DebugLocales(); }));
    return buttons;
}

CheatAction LocalizationManager::DebugLocales() {
    Constants::SetDebugLocales(!Constants::DebugLocales());
    RefreshHolders();
    return CheatAction::Hide;
}

void LocalizationManager::TitleCheatGroup() {
    if (_cheatGroup) {
        _cheatGroup->SetTitle("!" + EnumName(_locale));
    }
}

} // namespace Core::Localization
