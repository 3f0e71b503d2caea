#include "engine/assets/Assets.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/core/Text.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "tests/kit/game/GameTest.h"
#include "ui/Core.Localization/LocalizationManager.h"
#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI.Text/TextCircleCurve.h"
#include "ui/Core.UI/Screen/ScreenTitle.h"
#include "ui/Core.UI/StateViews/EntityStateViews.h"

namespace Core::Localization {

namespace {

/// In canvas units. A label may be designed smaller, but may not shrink below this.
constexpr float SmallestReadable = 36;
/// Of its designed size, for a word beside an icon in a button. Scripts whose glyphs stand taller than Latin ones take
/// a little of this.
constexpr float SmallestShareBesideAnIcon = 0.9f;
/// Of the largest size that a button's word is drawn at in any language. Smaller, it looks smaller than its neighbours
/// and than itself in the other languages: its button is too narrow for it, or the word should take two lines.
constexpr float SmallestShareOfAButtonsWord = 0.8f;
/// In canvas units, between the ink of a button's word and its icon, and between that ink and the button's ends. Less
/// reads as one crowded mark rather than a sign and its word.
constexpr float ClearBesideAnIcon = 24;

/// A label that is given its key by code.
struct LateLabel {
    std::string_view Template;
    std::string_view Name;
    std::vector<std::string> Keys;
};

const std::vector<LateLabel> LateLabels = {
    {"results/WinWindow", "Title", {"results.win.title"}},
    {"results/WinWindow", "Words", {"results.hint.profit", "results.hint.claim", "results.hint.rare"}},
    {"results/LoseWindow", "Title", {"results.lose.title"}},
    {"results/LoseWindow", "Words", {"results.hint.time", "results.hint.revive"}},
    // Its seconds as the widest number that the settings might give.
    {"results/LoseWindow", "Offer", {"results.lose.revive:100"}},
    {"tricks/BuyTrickWindow", "Title", {"tricks.timer.name", "tricks.hammer.name", "tricks.magnet.name"}},
    {"tricks/BuyTrickWindow",
     "Description",
     {"tricks.timer.description:100", "tricks.hammer.description", "tricks.magnet.description"}},
    {"tricks/UnlockTrickWindow", "Title", {"tricks.unlocked"}},
    {"tricks/UnlockTrickWindow",
     "Description",
     {"tricks.timer.unlocked", "tricks.hammer.unlocked", "tricks.magnet.unlocked"}},
    {"saga/BiomeHeader", "Name", {"meta.biome.harbour", "meta.biome.old_town", "meta.biome.oasis", "meta.biome.peaks"}},
    {"rewards/RewardScreen",
     "Title",
     {"rewardScreen.header", "rewardScreen.purchase.header", "rewardScreen.gift.header", "rewardScreen.advert.header",
      "rewardScreen.update.header"}},
    {"rewards/RewardScreen",
     "Notice",
     {"meta.main.townname.reward", "rewardScreen.purchase.description", "rewardScreen.gift.description",
      "rewardScreen.advert.description"}},
    {"notices/TextNotice", "Label", {"meta.main.metacoin.hint", "auction.main.hint", "ads.rewarded.error"}},
    {"offers/BankOfferCard", "Title", {"offers.treasure.title"}},
    {"services/QuitWindow", "Message", {"quit.text.level"}},
};

/// The parameter is the screen's size.
class TextFitTest : public Kit::AdminGameTest, public testing::WithParamInterface<Vec2i> {
protected:
    void Configure(Platform& platform) override {
        AdminGameTest::Configure(platform);
        platform.Screen.Size = GetParam();
    }

    static std::vector<std::string> TemplatesWithTexts() {
        std::vector<std::string> addresses;
        for (const auto& locator : Assets::Locators()) {
            for (const auto& [address, location] : locator->Locations()) {
                const auto asset = address.starts_with("templates/") ? Assets::Load<Template>(address) : nullptr;
                if (asset && asset->Root().GetComponent<RectTransform>() &&
                    asset->Root().GetComponentInChildren<LocalizationModule>(Search::IncludeInactive)) {
                    addresses.push_back(address);
                }
            }
        }
        return addresses;
    }

    /// No frame runs meanwhile, so a window needs no model.
    void CheckTemplate(const std::string& address, Entity& canvas) {
        Entity& root = Instantiate(address, &canvas);
        std::vector<std::pair<Ref<LocalizationModule>, std::string>> texts;
        for (const auto& module : root.GetComponentsInChildren<LocalizationModule>(Search::IncludeInactive)) {
            if (!module->Key().empty()) {
                texts.emplace_back(module, module->Key());
                module->Target()->SetText(TextOf(module->Key()));
            }
        }
        for (const LateLabel& late : LateLabels) {
            if (address == fmt::format("templates/{}", late.Template)) {
                for (const std::string& key : late.Keys) {
                    texts.emplace_back(Require(root.FindDescendant(late.Name)).GetComponent<LocalizationModule>(), key);
                }
            }
        }
        for (const auto& [module, key] : texts) {
            ExpectToFit(*module, key, root);
        }
        root.DestroyImmediately();
    }

private:
    static bool IsIcon(const Entity& entity) {
        const auto image = entity.GetComponent<Image>();
        return image && image->GetSprite() && image->GetSprite()->Address().starts_with("art/icons/");
    }

    /// The word that a button shows on its face, not a text somewhere on a screen or a card that takes a tap.
    static bool IsAButtonsWord(const Entity& word) {
        const Entity* face = word.Parent();
        return face && (face->GetComponent<Button>() || (face->Parent() && face->Parent()->GetComponent<Button>()));
    }

    static bool BesideAnIconInAButton(const Entity& word) {
        const auto buttons = word.GetComponentsInParents<Button>();
        if (buttons.empty()) {
            return false;
        }
        for (const auto& image : buttons.front()->Owner().GetComponentsInChildren<Image>(Search::IncludeInactive)) {
            if (IsIcon(image->Owner()) && !image->Owner().IsChildOf(word)) {
                return true;
            }
        }
        return false;
    }

    /// The last of several lines holds a single word, where the line above it has more to give. Hindi's sentences end
    /// on short verbs, which a narrow label sends down alone.
    static bool EndsWithAWordAlone(TextBlock& label) {
        const std::string& text = label.Text();
        const TextLayout& layout = label.Layout();
        if (layout.LineCount < 2 || layout.Quads.empty() || text.find_first_of("<&") != std::string::npos) {
            return false;
        }
        const std::u32string characters = DecodeUtf8(text);
        // The lines from the top down, each as the span of its characters.
        std::map<float, std::pair<int, int>, std::greater<>> lines;
        for (const TextQuad& quad : layout.Quads) {
            const auto [line, added] = lines.try_emplace(quad.Baseline, quad.Character, quad.Character);
            line->second = {std::min(line->second.first, quad.Character),
                            std::max(line->second.second, quad.Character)};
        }
        const auto words = [&](std::pair<int, int> span) {
            int count = 1;
            for (int at = span.first; at < span.second && at < int(characters.size()); ++at) {
                count += characters[std::size_t(at)] == U' ' || characters[std::size_t(at)] == U'\u00A0';
            }
            return count;
        };
        if (lines.size() < 2) {
            return false;
        }
        const auto last = std::prev(lines.end());
        return words(last->second) == 1 && words(std::prev(last)->second) > 1;
    }

    static bool IsHangul(char32_t code) { return code >= U'\uAC00' && code <= U'\uD7A3'; }

    /// Some line begins in the middle of a Korean word: between two syllables, with no space before it. Korean breaks
    /// only between words, and a word that is longer than a line shows as an overflow.
    static bool BreaksInsideAKoreanWord(TextBlock& label) {
        const std::string& text = label.Text();
        const TextLayout& layout = label.Layout();
        if (layout.LineCount < 2 || text.find_first_of("<&") != std::string::npos) {
            return false;
        }
        const std::u32string characters = DecodeUtf8(text);
        std::map<float, int> lineStarts;
        for (const TextQuad& quad : layout.Quads) {
            const auto [start, added] = lineStarts.try_emplace(quad.Baseline, quad.Character);
            start->second = std::min(start->second, quad.Character);
        }
        return std::ranges::any_of(lineStarts, [&](const auto& line) {
            const auto at = std::size_t(line.second);
            return at > 0 && at < characters.size() && IsHangul(characters[at - 1]) && IsHangul(characters[at]);
        });
    }

    /// Some line ends on a word of one letter, such as "à", which French keeps with the word after it.
    static bool EndsALineOnAWordOfOneLetter(TextBlock& label) {
        const TextLayout& layout = label.Layout();
        if (layout.LineCount < 2 || label.Text().find_first_of("<&") != std::string::npos) {
            return false;
        }
        const std::u32string characters = DecodeUtf8(label.Text());
        std::map<float, int> lineStarts;
        for (const TextQuad& quad : layout.Quads) {
            const auto [start, added] = lineStarts.try_emplace(quad.Baseline, quad.Character);
            start->second = std::min(start->second, quad.Character);
        }
        const auto isSpace = [](char32_t code) { return code == U' ' || code == U'\u00A0' || code == U'\n'; };
        return std::ranges::any_of(lineStarts, [&](const auto& line) {
            auto end = std::size_t(line.second);
            while (end > 0 && characters[end - 1] == U' ') {
                --end;
            }
            const char32_t last = end > 0 ? characters[end - 1] : U' ';
            const bool letter = (last >= U'a' && last <= U'z') || (last >= U'A' && last <= U'Z') ||
                                (last >= U'\u00C0' && last <= U'\u024F' && last != U'\u00D7' && last != U'\u00F7');
            return letter && end < std::size_t(line.second) && (end == 1 || isSpace(characters[end - 2]));
        });
    }

    /// The bounds of `corners`, which are in the space of `from`, in the space of `to` above it. The walk stops at
    /// `to`, since a window that is still opening stands at a scale of zero, which would collapse every point.
    template <typename Corners>
    static Rect BoundsIn(const Entity& to, const Entity& from, const Corners& corners) {
        std::optional<Rect> bounds;
        for (const Vec2& corner : corners) {
            Vec3 point(corner, 0);
            for (const Entity* entity = &from; entity && entity != &to; entity = entity->Parent()) {
                point = entity->LocalPosition() + entity->LocalRotation() * (entity->LocalScale() * point);
            }
            bounds = bounds ? bounds->Union(Rect::FromCorners(Vec2(point), Vec2(point)))
                            : Rect::FromCorners(Vec2(point), Vec2(point));
        }
        return bounds.value_or(Rect{});
    }

    static Rect BoundsIn(const Entity& to, Entity& from) {
        const Rect& rect = from.GetRect().LocalRect();
        return BoundsIn(
            to, from,
            std::array{rect.Min(), rect.Max(), Vec2(rect.Min().x, rect.Max().y), Vec2(rect.Max().x, rect.Min().y)});
    }

    /// Whether the two are shown in different states of their button, such as a price and the word for free.
    static bool ShownInTurn(const Entity& icon, const Entity& word) {
        const auto switched = [](const Entity& from, const Entity& above) {
            for (const Entity* entity = &from; entity && entity != &above; entity = entity->Parent()) {
                if (entity->GetComponent<UI::StateViewActivity>()) {
                    return true;
                }
            }
            return false;
        };
        const Entity* common = word.Parent();
        while (common && !icon.IsChildOf(*common)) {
            common = common->Parent();
        }
        return common && switched(icon, *common) && switched(word, *common);
    }

    /// The word's ink stands clear of every icon shown in its button, and of the button's ends.
    static void ExpectClearOfItsIcon(Entity& word, TextBlock& label) {
        const auto buttons = word.GetComponentsInParents<Button>();
        const TextLayout& layout = label.Layout();
        if (buttons.empty() || layout.Quads.empty()) {
            return;
        }
        Entity& button = buttons.front()->Owner();
        std::vector<Vec2> corners;
        for (const TextQuad& quad : layout.Quads) {
            corners.insert(corners.end(), quad.Corners.begin(), quad.Corners.end());
        }
        const Rect ink = BoundsIn(button, word, corners);
        bool besideAnIcon = false;
        for (const auto& image : button.GetComponentsInChildren<Image>()) {
            if (!IsIcon(image->Owner()) || image->Owner().IsChildOf(word) || ShownInTurn(image->Owner(), word)) {
                continue;
            }
            // An icon above or below its word, as on a tab or under the play button's word, is spaced by the lines
            // instead; one that the word stands across is shown in its stead, as a price and "Claim" are.
            const Rect icon = BoundsIn(button, image->Owner());
            const Vec2 middle = icon.Center();
            if (middle.y < ink.Min().y || middle.y > ink.Max().y ||
                (middle.x > ink.Min().x && middle.x < ink.Max().x)) {
                continue;
            }
            besideAnIcon = true;
            const float apart = std::max(icon.Min().x - ink.Max().x, ink.Min().x - icon.Max().x);
            EXPECT_GE(apart, ClearBesideAnIcon)
                << "The word stands " << apart << " from " << image->Owner().PathInScene();
        }
        if (besideAnIcon) {
            const Rect ends = button.GetRect().LocalRect();
            const float room = std::min(ink.Min().x - ends.Min().x, ends.Max().x - ink.Max().x);
            EXPECT_GE(room, ClearBesideAnIcon) << "The word stands " << room << " from its button's end";
        }
    }

protected:
    /// Each button's word, by its place and key: the size it is drawn at in each language, and what it reads there.
    std::map<std::string, std::vector<std::pair<float, std::string>>> ButtonWords;
    std::string_view Language;

private:
    std::string TextOf(const std::string& key) { return Get<LocalizationManager>().Localize({key, 888, 888, 888}); }

    void ExpectToFit(LocalizationModule& module, const std::string& key, Entity& root) {
        std::vector<Entity*> hidden;
        for (Entity* entity = &module.Owner(); entity; entity = entity->Parent()) {
            if (!entity->IsActiveSelf()) {
                hidden.emplace_back(entity)->SetActive(true);
            }
        }
        TextBlock& label = Require(module.Target());
        label.SetText(TextOf(key));
        Layout::Rebuild(root);

        SCOPED_TRACE(fmt::format("{}: {}", module.Owner().PathInScene(), label.Text()));
        EXPECT_NE(label.Text(), key);
        EXPECT_FALSE(label.Overflows());
        EXPECT_GE(label.FontSize(), std::min(SmallestReadable, label.Format().LargestSize()));
        // Beside an icon a word that shrinks looks smaller than its neighbours on the same screen, and smaller than
        // itself in another language: it keeps about the size it was drawn at.
        // So does a title on a straight ribbon, which widens for it; one on an arch keeps the arch's size.
        const bool straightTitle =
            module.Owner().GetComponent<UI::ScreenTitle>() && !module.Owner().GetComponent<UI::TextCircleCurve>();
        if (IsAButtonsWord(module.Owner()) || straightTitle) {
            ButtonWords[fmt::format("{} as \"{}\"", module.Owner().PathInScene(), key)].emplace_back(
                label.FontSize(), fmt::format("{}: {}", Language, label.Text()));
        }
        // Widened for its title, a ribbon keeps clear of the buttons beside it, as a window's close button.
        if (Entity* ribbon = module.Owner().Parent(); straightTitle && ribbon && ribbon->Parent()) {
            const Entity& frame = *ribbon->Parent();
            const Rect drawn = BoundsIn(frame, *ribbon);
            for (const auto& button : frame.GetComponentsInChildren<Button>()) {
                if (button->Owner().FindRect() && !button->Owner().IsChildOf(*ribbon)) {
                    EXPECT_FALSE(drawn.Overlaps(BoundsIn(frame, button->Owner())))
                        << "The ribbon runs under " << button->Owner().PathInScene();
                }
            }
        }
        if (BesideAnIconInAButton(module.Owner())) {
            EXPECT_GE(label.FontSize(), SmallestShareBesideAnIcon * label.Format().LargestSize())
                << "A button's word shrinks beside its icon";
            ExpectClearOfItsIcon(module.Owner(), label);
        }
        if (Get<LocalizationManager>().GetLocale() == Locale::HI) {
            EXPECT_FALSE(EndsWithAWordAlone(label)) << "A word stands alone on the last line";
        }
        if (Get<LocalizationManager>().GetLocale() == Locale::KO) {
            EXPECT_FALSE(BreaksInsideAKoreanWord(label)) << "A line breaks inside a word";
        }
        if (Get<LocalizationManager>().GetLocale() == Locale::FR) {
            EXPECT_FALSE(EndsALineOnAWordOfOneLetter(label)) << "A line ends on a word of one letter";
        }
        for (Entity* entity : hidden) {
            entity->SetActive(false);
        }
    }
};

TEST_P(TextFitTest, EveryTextFitsItsLabelInEveryLanguage) {
    Entity& canvas = Instantiate("templates/app/Canvas");
    const auto addresses = TemplatesWithTexts();
    ASSERT_THAT(addresses, testing::Contains("templates/results/WinWindow"));
    for (const EnumEntry& locale : EnumTableOf<Locale>()) {
        SCOPED_TRACE(locale.name);
        Language = locale.name;
        Await(Get<LocalizationManager>().Apply(static_cast<Locale>(locale.value)));
        for (const std::string& address : addresses) {
            CheckTemplate(address, canvas);
        }
    }
    // Two Spanish titles are longer than a window's ribbon can be between its close button and the other end: "Cajas
    // de potenciadores" at 0.65 of its largest size and "¡Nuevo potenciador!" at 0.75; they shrink rather than run
    // under the button.
    const auto longerThanTheRibbon = [](const std::string& word, const std::string& text) {
        return text.starts_with("ES: ") &&
               (word.ends_with("\"offers.boosters.title\"") || word.ends_with("\"tricks.unlocked\""));
    };
    for (const auto& [word, sizes] : ButtonWords) {
        const float largest = std::ranges::max(sizes, {}, &std::pair<float, std::string>::first).first;
        for (const auto& [size, text] : sizes) {
            if (longerThanTheRibbon(word, text)) {
                continue;
            }
            EXPECT_GE(size, SmallestShareOfAButtonsWord * largest)
                << word << " in " << text << " is drawn at " << size << ", elsewhere at " << largest;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, TextFitTest, testing::Values(Vec2i(540, 960), Vec2i(450, 1050), Vec2i(720, 960)));

} // namespace

} // namespace Core::Localization
