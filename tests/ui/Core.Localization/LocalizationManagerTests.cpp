/*
 * Follows a text from its key through the tables of the registered packs, a live override and the
 * filling in of parameters, out to labels and mirrored layouts. The fixture adds a small pack
 * named trial, and tests put further packs or live texts beside it. StartIn sets the device's
 * language for a fresh start, whereas Apply switches a running manager and must be awaited before
 * results are read. Errors that a test provokes are announced before the call that logs them.
 */
#include "engine/platform/Preferences.h"
#include "engine/text/Label.h"
#include "foundation/Core.Common/Constants.h"
#include "foundation/Core.Common/TimeText.h"
#include "interfaces/Core.Interface.Localization/ILiveTexts.h"
#include "tests/ui/Core.Localization/LocalizationTest.h"
#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.Localization/LocalizationProvider.h"
#include "ui/Core.UI/StateViews/StateViewLanguageContainer.h"

namespace Core::Localization {

namespace {

// Its tasks are complete at once, and Loads shows whether a registration really asked for the
// text. All instances share one ID, so several can be registered under the same pack.
class FakeProvider final : public ILocalizationProvider {
public:
    explicit FakeProvider(std::string text) : Text(std::move(text)) {}

    const std::string& ID() const override { return _id; }
    Task<std::string> Load(Locale) override {
        ++Loads;
        return Task<std::string>::FromResult(Text);
    }

    std::string Text;
    int Loads = 0;

private:
    std::string _id = "pack";
};

class FakeLiveTexts final : public Object, public ILiveTexts {
public:
    std::optional<std::string> GetText(const std::string& name) const override {
        if (name == "main/hello") {
            return std::string(5000, 'x');
        }
        // An unknown name is echoed back, which the manager must take as having no live text.
        return name == "main/button.play" ? "Live " + _language + " {0}" : name;
    }
    void SetLanguage(std::string_view code) override { _language = code; }

private:
    std::string _language;
};

class LocalizationManagerTest : public LocalizationTest {
protected:
    // Russian has only hello and German has no file here, so the other keys exercise the fallback
    // to English.
    LocalizationManagerTest() {
        WriteAsset("texts/trial/en.txt",
                   "goal = Clear {0} of {1}\nbraces = {{x}}\nglue = a&zwsp;b&wj;c&nbsp;d\nhello = Hello");
        WriteAsset("texts/trial/ru.txt", "hello = Привет");
    }

    // Building the tree does not hand the components their services, so each one found is injected
    // afterwards.
    void BuildInjected(std::string_view json) {
        for (const auto& component : Build(json).GetComponentsInChildren<Component>()) {
            ProjectContainer().InjectInto(*component);
        }
    }
};

TEST_F(LocalizationManagerTest, ResolvesKeysAndParameters) {
    // Parameters written in the key win over those passed beside it: "goal:3;5:7" with 9 fills in
    // 3 and 5, and neither the 7 nor the 9 shows. A text used as a parameter is localized first.
    // Doubled braces shrink to single ones only when the pattern is formatted, which a bare
    // trailing colon is enough to cause.
    const std::pair<LocalizationText, const char*> cases[] = {
        {"", ""},
        {{"goal", 3, "five"}, "Clear 3 of five"},
        {{"goal:3;5:7", 9}, "Clear 3 of 5"},
        {{"goal", LocalizationText("common.level", 2), LocalizationText("hello")}, "Clear Level 2 of Hello"},
        {"braces", "{{x}}"},
        {"braces:", "{x}"},
        {"glue", "a\u200Bb\u2060c\u00A0d"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(Manager().Localize(text), shown);
    }
    EXPECT_FALSE(Logged().Has("no localization"));
}

// The whole input is shown, its parameters included and its entities decoded, while the warning
// names just the raw key. A pattern that asks for {1} when only one parameter is given is shown
// unfilled.
TEST_F(LocalizationManagerTest, AnUnknownKeyAndABadPatternAreLoggedAndShownAsTheyAre) {
    EXPECT_EQ(Manager().Localize("no&wj;:1"), "no\u2060:1");
    EXPECT_TRUE(Logged().Has("EN: no localization for key: no&wj;", LogLevel::Warning));

    ExpectError("Error in text parameterization: Clear {0} of {1}\n3");
    ExpectError("placeholder {1}");
    EXPECT_EQ(Manager().Localize({"goal", 3}), "Clear {0} of {1}");
}

TEST_F(LocalizationManagerTest, AKeyThatATranslationLacksIsLoggedAndShownInEnglish) {
    WriteAsset("texts/trial/de.txt", "hello = Hallo");
    StartIn("de");
    EXPECT_EQ(Manager().Localize("hello"), "Hallo");
    EXPECT_FALSE(Logged().Has("no localization"));
    EXPECT_EQ(Manager().Localize({"goal", 3, 5}), "Clear 3 of 5");
    EXPECT_TRUE(Logged().Has("DE: no localization for key: goal", LogLevel::Warning));
    EXPECT_EQ(Manager().Localize("nowhere:1"), "nowhere:1");

    // The English table goes with its pack, and comes back with the language.
    Manager().Unregister("trial");
    // With the pack gone, English has no text for the key either, so the key itself is shown.
    EXPECT_EQ(Manager().Localize("goal"), "goal");
    StartIn("de");
    Await(Manager().Apply(Locale::RU));
    EXPECT_EQ(Manager().Localize("braces"), "{{x}}");
    EXPECT_TRUE(Logged().Has("RU: no localization for key: braces", LogLevel::Warning));
}

TEST_F(LocalizationManagerTest, FollowsTheDeviceUntilAChoiceIsStored) {
    StartIn("ru");
    EXPECT_EQ(Manager().Localize("hello"), "Привет");
    EXPECT_EQ(TimeText::SingleFormat(7200), "2ч");
    StartIn("sv");
    EXPECT_EQ(Manager().GetLocale(), Locale::EN);

    Await(Manager().Apply(Locale::DE));
    StartIn("ru");
    // The stored choice of German beats the Russian device. The trial pack has no German file, so
    // hello comes out in English.
    EXPECT_EQ(Manager().Localize("button.play"), "Spielen");
    EXPECT_EQ(Manager().Localize("hello"), "Hello");

    // A stored value that names no language counts as no choice, so the device decides again, and
    // zh_TW is taken as ZH.
    Preferences::Current().SetString(Language::KEY, "99");
    StartIn("zh_TW");
    EXPECT_EQ(Manager().GetLocale(), Locale::ZH);
}

TEST_F(LocalizationManagerTest, ASwitchThatOvertakesAnotherLosesNoTable) {
    const Task<> first = Manager().Apply(Locale::DE);
    // One step lets the German switch get under way before the Russian one overtakes it. The two
    // keys checked come from different packs, so a table lost from either would show.
    Step();
    Await(WhenAll({first, Manager().Apply(Locale::RU)}));
    EXPECT_EQ(Manager().Localize("button.play") + Manager().Localize("hello"), "ИгратьПривет");
}

TEST_F(LocalizationManagerTest, CheatsShowTheKeysSwitchTheLanguageAndReturnToTheDevices) {
    Constants::SetAdmin(true);
    const auto group = std::dynamic_pointer_cast<Cheats::Group>(Manager().Cheats().at(0).Cheats.at(0));
    const auto press = [&](std::string_view label) {
        for (const auto& item : group->Cheats()) {
            // The cast is to a reference and throws on anything but a button, so the group may
            // hold nothing else.
            if (dynamic_cast<Cheats::Button&>(*item).Label() == label) {
                item->Execute({});
            }
        }
    };
    press("K");
    EXPECT_EQ(Manager().Localize("goal:3;5"), "goal");
    press("RU");
    // The switch runs on after the press, so the test waits until the title marks the new
    // language.
    WaitUntil([&] { return group->Title() == "!RU"; });
    EXPECT_EQ(Manager().Localize("hello"), "Привет");
    press("X");
    WaitUntil([&] { return group->Title() == "!EN"; });
}

TEST_F(LocalizationManagerTest, PacksComeAndGo) {
    // A blank text does not count as loaded, so the second registration asks again. The third
    // finds the pack filled and does not, which makes two loads.
    const auto first = std::make_shared<FakeProvider>(" \n");
    Await(Manager().Register(first));
    first->Text = "a = 1\nhello = Howdy";
    Await(Manager().Register(first));
    Await(Manager().Register(first));
    Await(Manager().Register(std::make_shared<FakeProvider>("a = 2\nb = 3")));
    EXPECT_EQ(first->Loads, 2);
    const auto texts = [&] { return Manager().Localize("a") + Manager().Localize("b") + Manager().Localize("hello"); };
    // Where packs share a key, the one registered earlier wins: a is 1 from the first, b is 3 from
    // the second, and hello stays with the trial pack.
    EXPECT_EQ(texts(), "13Hello");

    // Both providers carry this ID and leave together, so a and b fall back to their bare keys.
    Manager().Unregister("pack");
    EXPECT_EQ(texts(), "abHello");

    const auto empty = std::make_shared<LocalizationProvider>("empty", std::make_shared<LocalizationConfig>());
    EXPECT_THROW(Await(Manager().Register(empty)), RangeError);
}

TEST_F(LocalizationManagerTest, ALiveTextWinsUnlessItIsOnlyTheNameEchoedOrFarTooLong) {
    ProjectContainer().Bind<FakeLiveTexts>();
    // The fake has to be bound before this injection, or the override could not receive it.
    ProjectContainer().InjectInto(*AsObject(ProjectContainer().Resolve<ILocalizationOverride>().get()));
    Await(Manager().Apply(Locale::RU));
    EXPECT_EQ(Manager().Localize({"button.play", 1}), "Live ru 1");

    Logged().ExpectError("[Localization] The live text 'main/hello' is refused: it has 5000 bytes");
    EXPECT_EQ(Manager().Localize("hello"), "Привет");
    // Asked a second time, the refused text falls back again but is not logged again.
    EXPECT_EQ(Manager().Localize("hello"), "Привет");
    EXPECT_EQ(Logged().Count("The live text 'main/hello' is refused"), 1);
}

// UpdateText cuts a label loose from its key, so 42 survives the switch. The manual label stays
// empty until UpdateKey fills it in English, and the switch then leaves it alone. The destroyed
// one must not disturb the switch.
TEST_F(LocalizationManagerTest, LabelsFollowTheLocaleUnlessTheyAreLiteralOrManual) {
    BuildInjected(R"({"children": {
        "Auto": {"Label": {}, "LocalizationModule": {"Key": "hello"}},
        "Literal": {"Label": {}, "LocalizationModule": {"Key": "hello"}},
        "Manual": {"Label": {}, "LocalizationModule": {"Key": "hello", "AutoLocalize": false}},
        "Gone": {"Label": {}, "LocalizationModule": {"Key": "hello"}}}})");
    EXPECT_EQ(Find<Label>("Auto").Text(), "Hello");
    EXPECT_EQ(Find<Label>("Manual").Text(), "");
    Find<LocalizationModule>("Auto").UpdateKey({"common.level", 7});
    Find<LocalizationModule>("Literal").UpdateText("42");
    Find<LocalizationModule>("Manual").UpdateKey("button.play");
    Find("Gone").Destroy();

    Await(Manager().Apply(Locale::RU));
    EXPECT_EQ(Find<Label>("Auto").Text(), "Уровень 7");
    EXPECT_EQ(Find<Label>("Literal").Text(), "42");
    EXPECT_EQ(Find<Label>("Manual").Text(), "Play");
}

// Registering a pack after the start must not flip the row back. A's own x turns negative to
// cancel the row's, while D already has two negative parents, Row and B, and keeps 1. The root's
// scale of 0 means that a product of all the scales above would give no sign to go by.
TEST_F(LocalizationManagerTest, ArabicMirrorsOnceAndEnglishRestores) {
    StartIn("ar");
    BuildInjected(
        R"({"scale": 0, "children": {"Row": {"scale": 2, "RTLTransform": {}, "RTLChildOrder": {}, "children": {
        "A": {"NonMirrored": {"Scale": [3, 1]}}, "B": {"scale": [-1, 1, 1], "children": {"D": {"NonMirrored": {}}}}, "C": {}}}}})");
    Await(Manager().Register(std::make_shared<FakeProvider>("a = 1")));
    Step();
    EXPECT_EQ(Find("Row").LocalScale(), Vec3(-2, 2, 2));
    EXPECT_EQ(Find("A").SiblingIndex(), 2);
    EXPECT_EQ(Find("A").LocalScale(), Vec3(-3, 1, 1));
    EXPECT_EQ(Find("D").LocalScale(), Vec3(1));

    Await(Manager().Apply(Locale::EN));
    EXPECT_EQ(Find("Row").LocalScale(), Vec3(2));
    EXPECT_EQ(Find("A").SiblingIndex(), 0);
}

TEST_F(LocalizationManagerTest, ASwitchToArabicMirrorsTheDesignedScaleAndNotAPoppingOne) {
    BuildInjected(R"({"children": {"Frame": {"scale": 2, "RTLTransform": {}}}})");
    Step();
    // Stands for an animation caught midway. The mirrored x comes from the designed 2 and becomes
    // -2, while y and z keep the current 0.5.
    Find("Frame").SetLocalScale(Vec3(0.5F));
    Await(Manager().Apply(Locale::AR));
    EXPECT_EQ(Find("Frame").LocalScale(), Vec3(-2, 0.5F, 0.5F));
}

TEST_F(LocalizationManagerTest, HoldersThatWereNeverActiveAreNotListedForLongOnceGone) {
    BuildInjected(R"({"children": {"Kept": {"Label": {}, "LocalizationModule": {"Key": "hello"}}}})");
    for (int round = 0; round < 200; ++round) {
        Entity& hidden = Build(R"({"active": false, "children": {"Price": {"RTLTransform": {}, "Label": {},
            "LocalizationModule": {"Key": "hello"}}}})");
        for (const auto& component : hidden.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
            ProjectContainer().InjectInto(*component);
        }
        hidden.Destroy();
        Step();
    }
    // Without any clearing, 200 rounds would leave at least 200 entries. A few may linger for a
    // while, but the switch below drops the rest and leaves only Kept.
    EXPECT_LE(Manager().HolderCount(), 20U);

    Await(Manager().Apply(Locale::RU));
    EXPECT_EQ(Manager().HolderCount(), 1U);
    EXPECT_EQ(Find<Label>("Kept").Text(), "Привет");
}

// Injection alone must set the state, in capitals, as no switch follows it.
TEST_F(LocalizationManagerTest, ALanguageContainerTakesTheLocaleAsItsState) {
    StartIn("ja");
    auto& container = Entity::Create("Logo").AddComponent<UI::StateViewLanguageContainer>();
    ProjectContainer().InjectInto(container);
    EXPECT_EQ(container.State(), "JA");
}

} // namespace

} // namespace Core::Localization
