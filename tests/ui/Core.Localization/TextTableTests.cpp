#include "economy/Core.Items/PackExtensions.h"
#include "engine/platform/BuildPaths.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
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

/// The words of a text, in lower case, without the punctuation around them.
std::vector<std::u32string> WordsOf(const std::string& text) {
    std::vector<std::u32string> words{{}};
    for (char32_t code : DecodeUtf8(text)) {
        if ((code >= U'A' && code <= U'Z') || (code >= U'\u00C0' && code <= U'\u00DE' && code != U'\u00D7')) {
            code += 0x20;
        } else if (code >= U'\u0410' && code <= U'\u042F') {
            code += 0x20;
        }
        const bool inWord = (code >= U'a' && code <= U'z') || code >= U'\u00C0';
        const bool punctuation =
            std::u32string_view(U" \u00A0.,;:!?¡¿…'’\"«»()-–—/{}\u060C\u061B\u061F\u3001\u3002\uFF01\uFF1F\uFF0C")
                .find(code) != std::u32string_view::npos;
        if (inWord && !punctuation) {
            words.back() += code;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    std::erase_if(words, [](const std::u32string& word) { return word.empty(); });
    return words;
}

/// Each language speaks to the player in one way: with the familiar "tu", "du", "ты" and "你", with the polite "você",
/// "आप" and Korean's polite endings, and with Arabic's masculine singular. A text shows the other form by one of these
/// words or endings.
TEST_F(TextTableTest, EachLanguageSpeaksToThePlayerInOneWay) {
    struct Form {
        Locale locale;
        std::set<std::u32string> words;
        std::vector<std::u32string> endings;
        std::set<std::u32string> exceptions;
        /// For a script that writes no spaces.
        std::u32string character;
        /// For a form that only its capitals tell apart.
        std::string pattern;
    };
    const Form others[] = {
        {Locale::FR, {U"vous", U"votre", U"vos", U"faites", U"dites"}, {U"ez"}, {U"chez", U"assez"}},
        // "Sie" and "Ihr" begin with a capital in the middle of a sentence too, where "sie" and "ihr" are others.
        {Locale::DE, {}, {}, {}, {}, R"([^.!?\s]\s+(Sie|Ihnen|Ihre?[nmrs]?)\b)"},
        {Locale::ES, {U"usted", U"ustedes", U"vosotros", U"vuestro", U"vuestra"}, {}, {}},
        {Locale::IT, {U"lei", U"voi", U"vostro", U"vostra", U"vostri", U"vostre"}, {}, {}},
        {Locale::PT, {U"tu", U"teu", U"tua", U"teus", U"tuas", U"contigo"}, {}, {}},
        {Locale::RU,
         {U"вы", U"вас", U"вам", U"вами", U"ваш", U"ваша", U"ваше", U"ваши", U"вашего", U"вашей"},
         {U"ите", U"йте", U"итесь", U"йтесь"},
         {}},
        {Locale::ZH, {}, {}, {}, U"您"},
        {Locale::HI, {U"तुम", U"तुम्हें", U"तुम्हारा", U"तुम्हारी", U"तू", U"तेरा", U"तेरी"}, {}, {}},
        // The plural "you" and its imperatives, and the feminine "you", where the game speaks to one player in the
        // masculine as the language's apps do.
        {Locale::AR, {U"أنتم", U"أنتن", U"أنتِ", U"حضرتك"}, {U"كم", U"وا", U"كِ"}, {U"الحكم"}},
        // The formal "-ㅂ니다" and "-ㅂ니까" endings, where the game says "-요".
        {Locale::KO, {}, {U"니다", U"습니까", U"입니까", U"합니까", U"됩니까"}, {}},
    };
    for (const Form& other : others) {
        for (const auto& config : Configs()) {
            for (const auto& [key, text] : Read(config->Get(other.locale))) {
                EXPECT_FALSE(!other.pattern.empty() && std::regex_search(text, std::regex(other.pattern)))
                    << LanguageCode(other.locale) << " " << key << ": " << text;
                for (const std::u32string& word : WordsOf(text)) {
                    const bool ends = std::ranges::any_of(other.endings, [&](const std::u32string& ending) {
                        return word.size() > ending.size() && word.ends_with(ending);
                    });
                    const bool holds = !other.character.empty() && word.find(other.character) != std::u32string::npos;
                    EXPECT_FALSE((other.words.contains(word) || ends || holds) && !other.exceptions.contains(word))
                        << LanguageCode(other.locale) << " " << key << ": " << EncodeUtf8(word) << " in " << text;
                }
            }
        }
    }
}

/// Japanese speaks in two voices. The appraiser, who speaks in the lessons, the hints after a level and the auction's
/// offers and verdicts, talks to the player as a friend does, with plain endings, never the polite "です" and "ます".
/// The game itself speaks politely everywhere else: none of its sentences ends plainly ("集めよう！", "来てね！",
/// "楽しんでる？", "ありがとう！"). A label without a closing mark, or a sentence that ends on a noun ("時間切れ！"),
/// is neither.
TEST_F(TextTableTest, JapaneseSpeaksInTheAppraisersVoiceOrPolitely) {
    const auto spoken = [](const std::string& key) {
        return key.starts_with("tutorial.") || key.starts_with("results.hint.") || key == "auction.speedup.offer" ||
               key == "auction.appraiser.offer" || (key.starts_with("auction.verdict.") && !key.ends_with(".title"));
    };
    const std::regex polite("です|ます|まし|ませ|ください");
    // The last kana of a verb, an adjective or a particle in a plain form, and the polite endings that end alike.
    const std::u32string plain = U"よねなだぞさわるたういてのか";
    const std::u32string politeEndings[] = {U"ました",   U"でした", U"ましょう", U"でしょう",
                                            U"ください", U"ますか", U"ですか",   U"ませんか"};
    int lines = 0, others = 0;
    for (const auto& config : Configs()) {
        for (const auto& [key, text] : Read(config->Get(Locale::JA))) {
            if (spoken(key)) {
                ++lines;
                EXPECT_FALSE(std::regex_search(text, polite)) << key << ": " << text;
                continue;
            }
            ++others;
            const std::u32string wide = DecodeUtf8(text);
            for (std::size_t at = 0; at < wide.size(); ++at) {
                if (std::u32string_view(U"。！？").find(wide[at]) == std::u32string_view::npos) {
                    continue;
                }
                std::size_t end = at;
                while (end > 0 && std::u32string_view(U"」』）").find(wide[end - 1]) != std::u32string_view::npos) {
                    --end;
                }
                const std::u32string sentence = wide.substr(0, end);
                const bool ends = !sentence.empty() && plain.find(sentence.back()) != std::u32string::npos &&
                                  std::ranges::none_of(politeEndings, [&](const std::u32string& ending) {
                                      return sentence.ends_with(ending);
                                  });
                EXPECT_FALSE(ends) << key << ": " << text;
            }
        }
    }
    EXPECT_GT(lines, 30);
    EXPECT_GT(others, 100);
}

/// A language writes each mark one way: its apostrophes all straight or all curly, Chinese and Japanese their
/// full-width exclamation and question marks and commas, Arabic its own comma, semicolon and question mark, and French
/// the space before its tall marks as one that no line breaks at, which keeps a mark from starting a line alone.
TEST_F(TextTableTest, EachLanguageWritesEachMarkOneWay) {
    for (const EnumEntry& entry : EnumTableOf<Locale>()) {
        const auto locale = static_cast<Locale>(entry.value);
        std::map<std::string, std::string> straight, curly;
        for (const auto& config : Configs()) {
            for (const auto& [key, text] : Read(config->Get(locale))) {
                if (text.find('\'') != std::string::npos) {
                    straight.emplace(key, text);
                }
                if (text.find("’") != std::string::npos) {
                    curly.emplace(key, text);
                }
                if (locale == Locale::JA || locale == Locale::ZH) {
                    EXPECT_EQ(text.find_first_of("!?,"), std::string::npos) << entry.name << " " << key << ": " << text;
                }
                if (locale == Locale::AR) {
                    EXPECT_EQ(text.find_first_of("?,;"), std::string::npos) << entry.name << " " << key << ": " << text;
                }
                if (locale == Locale::FR) {
                    EXPECT_FALSE(std::regex_search(text, std::regex(" [!?:;»]|« "))) << key << ": " << text;
                }
            }
        }
        EXPECT_TRUE(straight.empty() || curly.empty())
            << entry.name << " has " << straight.size() << " straight apostrophes, as in " << straight.begin()->second
            << ", and " << curly.size() << " curly ones, as in " << (curly.empty() ? "" : curly.begin()->second);
    }
}

/// The things that the game names in many texts have one name each in each language: every text that speaks of one in
/// English names it by its word, or by one of its forms where the word changes inside (a plural, a compound).
TEST_F(TextTableTest, EachLanguageHasOneWordForEachThing) {
    const Locale languages[] = {Locale::EN, Locale::DE, Locale::FR, Locale::ES, Locale::IT, Locale::PT,
                                Locale::RU, Locale::JA, Locale::ZH, Locale::KO, Locale::AR, Locale::HI};
    ASSERT_EQ(std::size(languages), std::size(EnumTableOf<Locale>()));
    struct Thing {
        std::string english;
        /// In the order of the languages above; "|" parts a word's forms.
        std::vector<std::u32string> names;
        /// Where the English word is also a verb, what tells the thing apart.
        std::string pattern;
    };
    const Thing things[] = {
        {"booster",
         {U"booster", U"booster", U"bonus", U"potenciador", U"aiut", U"reforç", U"бустер", U"ブースター", U"道具",
          U"부스터", U"معزز", U"बूस्टर"}},
        {"pawnshop",
         {U"pawnshop", U"pfandhaus", U"brocante", U"casa de empeños", U"banco dei pegni", U"casa de penhores",
          U"ломбард", U"質屋", U"当铺", U"전당포", U"محل الرهن", U"गिरवी की दुकान"}},
        {"district",
         {U"district", U"viertel", U"quartier", U"barrio", U"quartier", U"bairro", U"район", U"地区", U"街区", U"구역",
          U"حي|أحياء", U"इलाक़"}},
        {"storeroom",
         {U"storeroom", U"lager", U"réserve", U"trastero", U"deposit", U"depósito", U"склад", U"倉庫", U"仓库", U"창고",
          U"مخزن|مخازن", U"गोदाम"}},
        {"safe",
         {U"safe", U"tresor", U"coffre fort|coffres forts", U"caja fuerte|cajas fuertes", U"cassaforte|casseforti",
          U"cofre", U"сейф", U"金庫", U"保险箱", U"금고", U"خزن|خزائن", U"तिजोरी|तिजोरियाँ"}},
        {"chest",
         {U"chest", U"truhe", U"coffre", U"cofre", U"forzier", U"baú", U"сундук", U"宝箱", U"宝箱", U"상자", U"صندوق",
          U"संदूक"}},
        // A find, which the auction sells, and not "find us".
        {"find",
         {U"find", U"fund", U"trouvaille", U"hallazgo", U"tesor", U"achado", U"находк", U"お宝", U"宝物", U"보물",
          U"تحف", U"ख़ज़ान"},
         R"((your|rare|have) finds?\b)"},
    };
    for (const Thing& thing : things) {
        ASSERT_EQ(thing.names.size(), std::size(languages)) << thing.english;
        int named = 0;
        for (const auto& config : Configs()) {
            const auto english = Read(config->Get(Locale::EN));
            for (std::size_t at = 0; at < std::size(languages); ++at) {
                const Locale locale = languages[at];
                std::vector<std::u32string> names;
                for (const auto part : std::views::split(thing.names[at], U'|')) {
                    names.emplace_back(part.begin(), part.end());
                }
                for (const auto& [key, text] : Read(config->Get(locale))) {
                    std::u32string words;
                    for (const std::u32string& word : WordsOf(text)) {
                        words += word + U' ';
                    }
                    const std::string said = ToLower(english.at(key));
                    if (thing.pattern.empty() ? said.find(thing.english) != std::string::npos
                                              : std::regex_search(said, std::regex(thing.pattern))) {
                        named += locale == Locale::EN;
                        EXPECT_TRUE(std::ranges::any_of(
                            names,
                            [&](const std::u32string& name) { return words.find(name) != std::u32string::npos; }))
                            << thing.english << ": " << LanguageCode(locale) << " " << key << ": " << text;
                    }
                }
            }
        }
        EXPECT_GE(named, 3) << thing.english;
    }
}

/// Arabic's word for the blocks, "قطعة", is the everyday word for a piece of anything; it names nothing else, a find
/// among them: where a text holds it, its English speaks of blocks. Arabic writes its article and some small words
/// against the next, so the word counts anywhere in another.
TEST_F(TextTableTest, ArabicsWordForTheBlocksNamesNothingElse) {
    int named = 0;
    for (const auto& config : Configs()) {
        const auto english = Read(config->Get(Locale::EN));
        for (const auto& [key, text] : Read(config->Get(Locale::AR))) {
            const bool holds = std::ranges::any_of(
                WordsOf(text), [](const std::u32string& word) { return word.find(U"قطع") != std::u32string::npos; });
            named += holds;
            EXPECT_FALSE(holds && ToLower(english.at(key)).find("block") == std::string::npos) << key << ": " << text;
        }
    }
    EXPECT_GE(named, 10);
}

/// Hindi writes the sounds of Persian and English loans with a dot under the letter ("ख़", "ज़", "फ़"), which careful
/// writing keeps and casual writing drops: each word is written one way in every text, with the dot or without it,
/// whatever ending it takes ("ख़रीदें" as much as "ख़रीदार"). A word is told by its first four letters and signs,
/// dots aside; the dotted "ड़" and "ढ़" are letters of their own.
TEST_F(TextTableTest, HindiWritesEachWordOneWay) {
    std::map<std::u32string, std::set<std::u32string>> spellings;
    for (const auto& config : Configs()) {
        for (const auto& [key, text] : Read(config->Get(Locale::HI))) {
            for (const std::u32string& word : WordsOf(text)) {
                std::u32string bare, written;
                for (std::size_t at = 0; at < word.size(); ++at) {
                    const bool dot =
                        word[at] == U'\u093C' && at > 0 && word[at - 1] != U'\u0921' && word[at - 1] != U'\u0922';
                    if (!dot && bare.size() == 4) {
                        break;
                    }
                    written += word[at];
                    if (!dot) {
                        bare += word[at];
                    }
                }
                spellings[bare].insert(written);
            }
        }
    }
    int dotted = 0;
    for (const auto& [bare, words] : spellings) {
        dotted += words.size() > 1 || *words.begin() != bare;
        EXPECT_EQ(words.size(), 1u) << EncodeUtf8(*words.begin()) << " and " << EncodeUtf8(*words.rbegin());
    }
    EXPECT_GT(dotted, 10);
}

/// A number that a text is given stands beside no word that would change with it ("1 seconds"), in the languages whose
/// nouns follow their number: after it come only a unit's short form, which holds for any number, or a word that
/// counts nothing. Japanese, Chinese, Korean and Hindi write their counted words alike for every number.
TEST_F(TextTableTest, NoNumberStandsBesideAWordThatChangesWithIt) {
    const std::map<Locale, std::set<std::u32string>> after = {
        {Locale::EN, {U"more", U"s"}}, {Locale::DE, {U"sek"}},         {Locale::FR, {U"à", U"s"}},
        {Locale::ES, {U"más", U"s"}},  {Locale::IT, {U"per", U"sec"}}, {Locale::PT, {U"para", U"s"}},
        {Locale::RU, {U"сек"}},        {Locale::AR, {U"ث"}},
    };
    int numbers = 0;
    for (const auto& config : Configs()) {
        for (const auto& [locale, words] : after) {
            for (const auto& [key, text] : Read(config->Get(locale))) {
                for (auto at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
                    const auto close = text.find('}', at);
                    // The word after a space; one written against the number is a unit's short form ("{0}d").
                    const std::u32string rest = DecodeUtf8(text.substr(close + 1));
                    const std::vector<std::u32string> next = WordsOf(EncodeUtf8(rest));
                    ++numbers;
                    const bool beside = rest.size() > 1 && (rest[0] == U' ' || rest[0] == U'\u00A0') &&
                                        !WordsOf(EncodeUtf8(rest.substr(1, 1))).empty();
                    EXPECT_FALSE(beside && !words.contains(next.front()))
                        << LanguageCode(locale) << " " << key << ": " << EncodeUtf8(next.front()) << " in " << text;
                }
            }
        }
    }
    EXPECT_GT(numbers, 50) << "The search for numbers finds too few to be working";
}

/// An Arabic text reads from the right, numbers and Latin words inside it from the left: its line runs right to left
/// whatever it begins with, and each number, grouped as the game writes amounts ("12 345"), and each Latin word ("OK")
/// is drawn whole, its characters in their order from the left, with nothing of the line between them.
TEST_F(TextTableTest, ArabicLinesReadFromTheRightAndTheirNumbersFromTheLeft) {
    const Font font("Noto Sans Arabic", "Bold");
    const auto isLeftToRight = [](char32_t code) {
        return (code >= U'0' && code <= U'9') || (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z');
    };
    const auto isArabic = [](char32_t code) { return code >= U'\u0600' && code <= U'\u06FF'; };
    int runs = 0;
    for (const auto& config : Configs()) {
        for (const auto& [key, text] : Read(config->Get(Locale::AR))) {
            const RichText rich = RichText::Parse(std::regex_replace(text, std::regex(R"(\{\d\})"), "12 345"));
            const std::u32string& codes = rich.Characters;
            for (const ShapedParagraph& paragraph : Shape(rich, font).Paragraphs) {
                const auto begin = codes.begin() + paragraph.Begin, end = codes.begin() + paragraph.End;
                EXPECT_TRUE(paragraph.RightToLeft || std::none_of(begin, end, isArabic)) << key << ": " << text;
                std::map<int, int> placeOf;
                for (std::size_t at = paragraph.Glyphs.size(); at-- > 0;) {
                    placeOf[paragraph.Glyphs[at].Character] = int(at);
                }
                // A run of digits and Latin letters, with the single spaces inside it.
                for (int at = paragraph.Begin; at < paragraph.End;) {
                    if (!isLeftToRight(codes[at])) {
                        ++at;
                        continue;
                    }
                    const auto sameKind = [&](char32_t left, char32_t right) {
                        return isLeftToRight(left) && isLeftToRight(right) && (left <= U'9') == (right <= U'9');
                    };
                    int last = at;
                    for (;;) {
                        if (last + 1 < paragraph.End && isLeftToRight(codes[last + 1])) {
                            ++last;
                        } else if (last + 2 < paragraph.End && codes[last + 1] == U' ' &&
                                   sameKind(codes[last], codes[last + 2])) {
                            last += 2;
                        } else {
                            break;
                        }
                    }
                    std::vector<int> places;
                    for (int character = at; character <= last; ++character) {
                        if (placeOf.contains(character)) {
                            places.push_back(placeOf.at(character));
                        }
                    }
                    ++runs;
                    EXPECT_TRUE(std::ranges::is_sorted(places) && !places.empty() &&
                                places.back() - places.front() + 1 == int(places.size()))
                        << key << ": " << EncodeUtf8(codes.substr(at, last + 1 - at)) << " in " << text;
                    at = last + 1;
                }
            }
        }
    }
    EXPECT_GT(runs, 10);
}

/// The first character of each line, by its baseline.
std::map<float, int> LineStarts(const TextLayout& layout) {
    std::map<float, int> starts;
    for (const TextQuad& quad : layout.Quads) {
        const auto [start, added] = starts.try_emplace(quad.Baseline, quad.Character);
        start->second = std::min(start->second, quad.Character);
    }
    return starts;
}

// Korean puts spaces between its words and breaks lines only there: at a narrow phone's width, a middling one and a
// tablet's, no line of any Korean text begins between two syllables, unless a single word is longer than the line.
TEST_F(TextTableTest, KoreanLinesBreakOnlyBetweenWords) {
    const Font font("Noto Sans CJK KR", "Bold");
    const TextFormat format{.FontSize = 50, .AutoSize = false};
    const auto isSyllable = [](char32_t code) { return code >= U'\uAC00' && code <= U'\uD7A3'; };
    int broken = 0;
    for (const auto& config : Configs()) {
        for (const auto& [key, text] : Read(config->Get(Locale::KO))) {
            const RichText rich = RichText::Parse(text);
            const ShapedText shaped = Shape(rich, font);
            for (const float ems : {7.0f, 11.0f, 16.0f}) {
                const TextLayout layout = LayOutText(shaped, format, {0, 0, ems * format.FontSize, 1e6f});
                const std::map<float, int> lineStarts = LineStarts(layout);
                broken += layout.LineCount > 1;
                for (const auto& [baseline, start] : lineStarts) {
                    const auto at = std::size_t(start);
                    EXPECT_FALSE(at > 0 && isSyllable(rich.Characters[at - 1]) && isSyllable(rich.Characters[at]) &&
                                 !layout.Overflows)
                        << key << " at " << ems << " ems: " << EncodeUtf8(rich.Characters.substr(0, at)) << " / "
                        << EncodeUtf8(rich.Characters.substr(at));
                }
            }
        }
    }
    EXPECT_GT(broken, 50) << "Too few texts need more than a line to show anything";
}

// French keeps a word of one letter with the next: at a narrow phone's width, a middling one and a tablet's, no line of
// any French text ends on "à", "y" or "a".
TEST_F(TextTableTest, FrenchEndsNoLineOnAWordOfOneLetter) {
    const Font font("Comfortaa", "Bold");
    const TextFormat format{.FontSize = 50, .AutoSize = false};
    const std::string before = TextLanguage();
    const Finally restore([&before] { SetTextLanguage(before); });
    SetTextLanguage("fr");
    int alones = 0;
    for (const auto& config : Configs()) {
        for (const auto& [key, text] : Read(config->Get(Locale::FR))) {
            const RichText rich = RichText::Parse(text);
            const std::u32string& characters = rich.Characters;
            // A letter that stands alone as a word: after a space or an opening mark, before a space.
            const auto alone = [&](std::size_t at) {
                const char32_t code = characters[at];
                const bool letter = (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z') ||
                                    (code >= U'\u00C0' && code <= U'\u024F' && code != U'\u00D7' && code != U'\u00F7');
                return letter && at + 1 < characters.size() && characters[at + 1] == U' ' &&
                       (at == 0 ||
                        std::u32string_view(U" \u00A0\n«(\"").find(characters[at - 1]) != std::u32string_view::npos);
            };
            for (std::size_t at = 0; at < characters.size(); ++at) {
                alones += alone(at);
            }
            const ShapedText shaped = Shape(rich, font);
            for (const float ems : {7.0f, 11.0f, 16.0f}) {
                const TextLayout layout = LayOutText(shaped, format, {0, 0, ems * format.FontSize, 1e6f});
                const std::map<float, int> lineStarts = LineStarts(layout);
                for (const auto& [baseline, start] : lineStarts) {
                    // The end of the line above: its last letter, before the spaces that the break leaves.
                    std::size_t end = std::size_t(start);
                    while (end > 0 && characters[end - 1] == U' ') {
                        --end;
                    }
                    EXPECT_FALSE(end > 0 && end < std::size_t(start) && alone(end - 1))
                        << key << " at " << ems << " ems: " << EncodeUtf8(characters.substr(0, end)) << " / "
                        << EncodeUtf8(characters.substr(std::size_t(start)));
                }
            }
        }
    }
    EXPECT_GT(alones, 20) << "Too few French texts hold a word of one letter";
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
