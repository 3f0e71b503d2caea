#include "economy/Core.Items/PackExtensions.h"
#include "engine/platform/BuildPaths.h"
#include "engine/text/Label.h"
#include "foundation/Core.Common/TimeText.h"
#include "tests/ui/Core.Localization/LocalizationTest.h"
#include "ui/Core.Localization/LocalizationCatalog.h"

#include <filesystem>
#include <fstream>
#include <regex>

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

    /// Every key that the code, the templates, the scenes and the settings name, with the first file that names it.
    /// A key is a string with a dot whose first part begins some key of the tables, outside comments; in a JSON file,
    /// also whatever a member whose name ends in "Key" holds, when that is shaped like a key.
    static std::map<std::string, std::string> NamedKeys(const std::set<std::string>& prefixes) {
        const std::filesystem::path root = std::filesystem::path(BuildPaths::Tests).parent_path();
        const std::regex literal(R"re("([A-Za-z]\w*(?:\.[\w&;]+)+)(?::[^"]*)?")re");
        const std::regex member(R"re("\w*Key"\s*:\s*"([a-z]\w*(?:\.\w+)+)(?::[^"]*)?")re");
        std::map<std::string, std::string> keys;
        const auto scan = [&](const std::filesystem::path& folder, const std::set<std::string>& extensions,
                              const std::regex& pattern, bool anyPrefix) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
                if (!extensions.contains(entry.path().extension().string())) {
                    continue;
                }
                std::ifstream stream(entry.path());
                for (std::string line; std::getline(stream, line);) {
                    if (line.find('"') == std::string::npos || line.find('.') == std::string::npos) {
                        continue;
                    }
                    const std::string code = WithoutComment(line);
                    for (std::sregex_iterator match(code.begin(), code.end(), pattern), end; match != end; ++match) {
                        const std::string key = (*match)[1];
                        if (anyPrefix || prefixes.contains(key.substr(0, key.find('.')))) {
                            keys.emplace(key, std::filesystem::relative(entry.path(), root).string());
                        }
                    }
                }
            }
        };
        scan(root / "src", {".cpp", ".h"}, literal, false);
        for (const char* folder : {"templates", "scenes", "settings"}) {
            scan(root / "assets" / folder, {".json"}, member, true);
            scan(root / "assets" / folder, {".json"}, literal, false);
        }
        return keys;
    }

    /// The line up to a "//" that is not inside a string.
    static std::string WithoutComment(const std::string& line) {
        bool quoted = false;
        for (std::size_t at = 0; at + 1 < line.size(); ++at) {
            if (line[at] == '\\') {
                ++at;
            } else if (line[at] == '"') {
                quoted = !quoted;
            } else if (!quoted && line[at] == '/' && line[at + 1] == '/') {
                return line.substr(0, at);
            }
        }
        return line;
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

TEST_F(TextTableTest, EveryKeyThatTheGameNamesIsInEveryLanguage) {
    std::map<Locale, std::set<std::string>> tables;
    std::set<std::string> prefixes;
    for (const auto& config : Configs()) {
        for (const LocalizationData& data : config->Localizations()) {
            for (const auto& [key, text] : Read(data)) {
                tables[data.Locale].insert(key);
                prefixes.insert(key.substr(0, key.find('.')));
            }
        }
    }
    const auto keys = NamedKeys(prefixes);
    ASSERT_GT(keys.size(), 100U) << "The search for keys finds too few to be working";
    for (const auto& [key, file] : keys) {
        for (const EnumEntry& language : EnumTableOf<Locale>()) {
            // Code may name the stem of a family of keys ("auction.notif.01" for its ".title" and ".text").
            const auto& table = tables[static_cast<Locale>(language.value)];
            const auto family = table.lower_bound(key + ".");
            const bool found = table.contains(key) || (family != table.end() && family->starts_with(key + "."));
            EXPECT_TRUE(found) << "The text \"" << key << "\", named in " << file << ", is missing in "
                               << language.name;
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

// Hindi writes a unit of time apart from its number, and the two never part at the end of a line.
TEST_F(TextTableTest, HindiTimeTagsStandEachNumberApartFromItsUnit) {
    Await(Manager().Apply(Locale::HI));
    const std::string tag = TimeText::WidgetFormat(47 * 3600 + 59 * 60);
    EXPECT_EQ(tag, "1\u00A0दिन 23\u00A0घं");
    Label& label = Entity::Create("Text").AddComponent<Label>();
    label.SetText(tag);
    EXPECT_EQ(label.MissingCharacters(), "");
}

// A shop card that shortens its amounts writes out in full those that its language does not shorten, as Japanese does
// below ten thousand; it spaces their groups of digits as every other amount is spaced, beside it on the same screen.
TEST_F(TextTableTest, AnAmountWrittenInFullIsSpacedAlikeWhetherOrNotItCouldHaveBeenShortened) {
    using Items::FormatExtensions;
    Label& shortened = Entity::Create("Short").AddComponent<Label>();
    Label& full = Entity::Create("Full").AddComponent<Label>();
    for (Label* label : {&shortened, &full}) {
        TextFormat format = label->Format();
        format.Wrap = false;
        format.AutoSize = false;
        label->SetFormat(format);
    }
    for (const Locale locale : {Locale::JA, Locale::DE, Locale::AR}) {
        SCOPED_TRACE(LanguageCode(locale));
        Await(Manager().Apply(locale));
        shortened.SetText(FormatExtensions::FormatShortLiteral(1500, locale));
        full.SetText(FormatExtensions::FormatDigitGrouping(1500));
        // A font's no-break space may be a little wider than its space; a narrow one is a third of it.
        EXPECT_NEAR(shortened.Layout().Size.x, full.Layout().Size.x, 0.03f * full.Layout().Size.x);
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
