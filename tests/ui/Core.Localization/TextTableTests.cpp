#include "engine/text/Label.h"
#include "tests/ui/Core.Localization/LocalizationTest.h"
#include "ui/Core.Localization/LocalizationCatalog.h"

namespace Core::Localization {

namespace {

/// Checks the game's own tables.
class TextTableTest : public LocalizationTest {
protected:
    const auto& Configs() { return ProjectContainer().Resolve<LocalizationCatalog>()->Configs; }

    static std::map<std::string, std::string> Read(const LocalizationData& data) {
        KeyTable table;
        std::map<std::string, std::string> texts;
        for (const std::string& key : table.Add(data.Asset.Load()->Text)) {
            EXPECT_TRUE(texts.emplace(key, *table.Find(key)).second) << key << " is there twice";
        }
        return texts;
    }

    static std::set<char> PlaceholdersOf(const std::string& text) {
        std::set<char> indices;
        for (auto at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
            indices.insert(text[at + 1]);
        }
        return indices;
    }
};

TEST_F(TextTableTest, NoTwoFeaturesShareAKey) {
    std::map<std::string, std::string> owners;
    for (const auto& config : Configs()) {
        for (const auto& [key, text] : Read(config->Get(Locale::EN))) {
            EXPECT_EQ(owners.emplace(key, config->ID()).first->second, config->ID()) << key;
        }
    }
}

TEST_F(TextTableTest, EveryTranslationIsOfAnEnglishTextAndKeepsItsPlaceholders) {
    // A word or two may well be the same in two languages.
    const auto isSentence = [](const std::string& text) { return std::ranges::count(text, ' ') > 1; };
    for (const auto& config : Configs()) {
        const auto english = Read(config->Get(Locale::EN));
        for (const LocalizationData& data : config->Localizations()) {
            for (const auto& [key, text] : Read(data)) {
                SCOPED_TRACE(fmt::format("{}/{}: {}", config->ID(), LanguageCode(data.Locale), key));
                ASSERT_TRUE(english.contains(key));
                EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(english.at(key)));
                EXPECT_FALSE(data.Locale != Locale::EN && isSentence(text) && text == english.at(key));
            }
        }
    }
}

TEST_F(TextTableTest, EveryTextIsInEveryLanguage) {
    for (const auto& config : Configs()) {
        std::map<std::string, std::size_t> languages;
        for (const LocalizationData& data : config->Localizations()) {
            for (const auto& [key, text] : Read(data)) {
                ++languages[key];
            }
        }
        for (const auto& [key, count] : languages) {
            EXPECT_EQ(count, std::size(EnumTableOf<Locale>())) << key;
        }
    }
}

TEST_F(TextTableTest, ATextThatAwaitsItsTranslationIsShownInEnglish) {
    WriteAsset("texts/draft/en.txt", "draft.old = Old\ndraft.new = New");
    WriteAsset("texts/draft/de.txt", "draft.old = Alt");
    StartIn("de");
    EXPECT_EQ(Manager().Localize("draft.old"), "Alt");
    EXPECT_EQ(Manager().Localize("draft.new"), "New");
}

TEST_F(TextTableTest, EveryLocaleHasItsTablesAndTheGlyphsForThem) {
    Label& label = Entity::Create("Text").AddComponent<Label>();
    for (const EnumEntry& entry : EnumTableOf<Locale>()) {
        const auto locale = static_cast<Locale>(entry.value);
        Await(Manager().Apply(locale));
        EXPECT_EQ(Configs().front()->Get(locale).Locale, locale);
        for (const auto& config : Configs()) {
            label.SetText(config->Get(locale).Asset.Load()->Text);
            EXPECT_EQ(label.MissingCharacters(), "") << config->ID() << "/" << entry.name;
        }
    }
}

} // namespace

} // namespace Core::Localization
