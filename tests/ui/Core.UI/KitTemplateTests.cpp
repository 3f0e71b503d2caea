/*
 * Checks the widget templates as players meet them: drawn together on one crowded screen, and
 * pressed one at a time. The first two tests share the Sampler screen and measure its text fit,
 * draw calls and memory allocations. The others each show a single button or toggle, send it
 * touches and read back its scale, clicks or state.
 */
#include "engine/canvas/Button.h"
#include "engine/render/Rendering.h"
#include "engine/text/Label.h"
#include "tests/kit/Allocations.h"
#include "tests/ui/Core.UI/WidgetKitTest.h"
#include "ui/Core.UI/Controls/StateButton.h"
#include "ui/Core.UI/StateViews/ButtonMode.h"

namespace Core::UI {
namespace {

// Both the draw call budget and the allocation test run on this screen, so whatever is added here
// counts towards both. A key with slashes, such as "Frame/Ribbon/Title", reaches a nested child of
// the extended template and changes it in place, while a plain key names a direct child.
constexpr std::string_view Sampler = R"({"anchor": "stretch", "children": {
  "Backdrop": {"size": [1920, 3360], "Image": {"sprite": "art/backdrop/pattern"}},
  "Window": {"extends": "templates/kit/Window", "children": {
    "Frame": {"at": [0, 290], "size": [1220, 1380]},
    "Frame/Ribbon/Title": {"Label": {"text": "Storeroom"}},
    "Frame/Content": {"VerticalLayoutGroup": {"spacing": 26}, "children": {
      "Heading": {"extends": "templates/kit/Heading", "size": [900, 100], "Label": {"text": "Well done!"}},
      "Text": {"extends": "templates/kit/Text", "Label": {"text": "The safe is open. Take your finds to the auction."}},
      "Well": {"extends": "templates/kit/Inset", "size": [1000, 300], "HorizontalLayoutGroup": {"spacing": 50}, "children": {
        "Card": {"extends": "templates/kit/Panel", "size": [280, 230], "children": {
          "Icon": {"extends": "templates/kit/Icon", "size": 130, "at": [0, -8]},
          "Tag": {"extends": "templates/kit/Tag", "anchor": "top", "children": {"Label": {"Label": {"text": "Best"}}}}}},
        "On": {"extends": "templates/kit/Toggle", "StateViewContainer": {"state": "On"}},
        "Off": {"extends": "templates/kit/Toggle"}}},
      "Bar": {"extends": "templates/kit/Bar", "ProgressBar": {"value": 0.6}, "children": {"Label": {"Label": {"text": "3 / 5"}}}},
      "Row": {"size": [1000, 200], "HorizontalLayoutGroup": {"spacing": 30, "controlWidth": true, "expandWidth": true}, "children": {
        "Play": {"extends": "templates/kit/Button", "children": {"Body/Label": {"Label": {"text": "Play"}}}},
        "Buy": {"extends": "templates/kit/PriceButton", "children": {"Body/Price/Value": {"Label": {"text": "1 500"}}}}}}}}}},
  "Coins": {"extends": "templates/kit/Counter", "anchor": "top", "at": [-400, -100],
            "children": {"Value": {"Label": {"text": "12 450"}}, "Add": {"active": true}}},
  "Gems": {"extends": "templates/kit/Counter", "anchor": "top", "at": [100, -100], "children": {"Icon": {"Image": {"sprite": "art/icons/gem"}}}},
  "Settings": {"extends": "templates/kit/RoundButton", "anchor": "top-right", "at": [-120, -100]},
  "Buttons": {"at": [0, -520], "size": [1400, 190], "GridLayoutGroup": {"cell": [330, 180], "spacing": 16}, "children": {
    "Red": {"extends": "templates/kit/RedButton", "children": {"Body/Label": {"Label": {"text": "Leave"}}}},
    "Blue": {"extends": "templates/kit/BlueButton", "children": {"Body/Label": {"Label": {"text": "Free"}}}},
    "Violet": {"extends": "templates/kit/VioletButton", "children": {"Body/Label": {"Label": {"text": "Later"}}}},
    "Grey": {"extends": "templates/kit/GoldButton", "Button": {"interactable": false}, "children": {"Body/Label": {"Label": {"text": "Sold"}}}}}},
  "Square": {"extends": "templates/kit/SquareButton", "at": [-580, -800], "children": {
    "Badge": {"extends": "templates/kit/Badge", "children": {"Label": {"Label": {"text": "12"}}}}}},
  "Score": {"extends": "templates/kit/Display", "at": [-250, -800], "size": [380, 200], "Label": {"text": "x20"}},
  "Tip": {"extends": "templates/kit/Tooltip", "at": [330, -930], "children": {"Label": {"Label": {"text": "Reach level 5\nto join the auction"}}}},
  "Dock": {"anchor": "stretch-bottom", "pivot": [0.5, 0], "size": [0, 240], "Image": {"sprite": "art/ui/dock"},
           "HorizontalLayoutGroup": {"align": [0.5, 0], "spacing": 16}, "children": {
    "Shop": {"extends": "templates/kit/Tab", "children": {"Body/Icon": {"Image": {"sprite": "art/icons/shop"}}, "Badge": {"extends": "templates/kit/Badge", "at": [-50, -30]}}},
    "Map": {"extends": "templates/kit/Tab", "StateViewContainer": {"state": "active"}, "children": {"Body/Label": {"Label": {"text": "Map"}}}},
    "Auction": {"extends": "templates/kit/Tab", "children": {"Body/Icon": {"Image": {"sprite": "art/icons/auction"}}}}}}
}})";

using KitTemplateTest = WidgetKitTest;

TEST_F(KitTemplateTest, AScreenOfTheWholeKitFitsItsTextsAndTheDrawCallBudget) {
    const Entity& screen = Show(Sampler);
    // Saved ahead of the checks, so the picture is there to look at when one of them fails.
    SaveCapture("kit");

    for (const Ref<Label>& label : screen.GetComponentsInChildren<Label>()) {
        // A failure prints the label's path in the scene, which tells apart the many children
        // called "Label".
        EXPECT_FALSE(label->Overflows()) << label->Owner().PathInScene();
    }
    // The limit is inclusive: 40 draw calls pass and 41 fail.
    EXPECT_LE(Rendering::Current().Measure().DrawCalls, 40);
}

TEST_F(KitTemplateTest, AStillFrameAllocatesNothing) {
    Show(Sampler);
    const auto frame = [] {
        FrameLoop::RunFrame(FrameSeconds);
        Rendering::Current().Measure();
    };
    // Two frames run uncounted, so that work done once, such as filling caches or growing buffers,
    // is over. The counter is created after them and sees the third frame alone; creating it
    // earlier would count the warm-up too.
    frame();
    frame();
    const Kit::AllocationCounter allocations;
    frame();
    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(KitTemplateTest, AButtonSquashesWhileHeldAndComesToRestEvenWhileTimeStandsStill) {
    Entity& button = Show(R"({"extends": "templates/kit/Button"})");
    // With the time scale at 0, scaled time does not advance, so the squash and the return can
    // only finish if they run on unscaled time. That is what keeps buttons alive while a game is
    // paused.
    Time::SetScale(0);

    Press(ScreenPointOf(button));
    RunFor(0.3);
    // The scale is read from the child "Body", which is the part that squashes, while the touch is
    // aimed at the button itself.
    EXPECT_LT(button.Find("Body")->LocalScale().y, 0.95f);
    Release();
    RunFor(0.5);
    EXPECT_NEAR(button.Find("Body")->LocalScale().y, 1, 1e-4);
}

TEST_F(KitTemplateTest, AModeButtonTakesNoClicksWhileDisabled) {
    Button& button = Show<Button>(R"({"extends": "templates/kit/ModeButton"})");
    int clicks = 0;
    button.Clicked.Connect([&] { ++clicks; });

    // The order matters because clicks add up over both rounds. The tap in Disabled must leave the
    // count at 0, and the one in Negative must bring it to 1; the comparison yields false or true,
    // which stand for those two numbers.
    for (const ButtonMode mode : {ButtonMode::Disabled, ButtonMode::Negative}) {
        button.Owner().GetComponent<StateViewContainer>()->SetState(mode);
        Tap(button.Owner());
        EXPECT_EQ(clicks, mode == ButtonMode::Negative);
    }
}

TEST_F(KitTemplateTest, ATapFlipsAToggleAndAnnouncesItOnce) {
    StateButton& toggle = Show<StateButton>(R"({"extends": "templates/kit/Toggle"})");
    int changes = 0;
    toggle.Changed.Connect([&] { ++changes; });
    // The second argument keeps this change silent. The toggle starts switched on without raising
    // the count, so the single change expected below comes from the tap alone.
    toggle.SetState(true, false);

    Tap(toggle.Owner());

    EXPECT_FALSE(toggle.State());
    EXPECT_EQ(changes, 1);
    // Switched off, the knob rests left of the middle, so the picture has to follow the state and
    // not just the flag.
    EXPECT_LT(Find("Knob").LocalPosition().x, 0);
}

} // namespace
} // namespace Core::UI
