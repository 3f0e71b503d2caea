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

TEST_F(TextTableTest, EveryTranslationHasTheEnglishKeysAndPlaceholders) {
    for (const auto& config : Configs()) {
        const auto english = Read(config->Get(Locale::EN));
        for (const LocalizationData& data : config->Localizations()) {
            SCOPED_TRACE(config->ID() + "/" + LanguageCode(data.Locale));
            auto translated = Read(data);
            for (const auto& [key, text] : english) {
                const auto entry = translated.extract(key);
                EXPECT_TRUE(entry && PlaceholdersOf(entry.mapped()) == PlaceholdersOf(text)) << key;
            }
            EXPECT_THAT(translated, testing::IsEmpty());
        }
    }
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
