/*
 * Taps the tabs of a two-tab menu and checks its state, sorting layer and highlight after a given
 * time. The state is the tab's place in "buttons": 0 for Shop and 1 for Map, the default. Shop is
 * a ScreenTab, whose answers to Show and Hide a test can set, and it lifts the menu to its own
 * layer.
 */
#include "tests/ui/Core.UI/WidgetKitTest.h"
#include "ui/Core.UI/SwitchMenu/SwitchMenu.h"

namespace Core::UI {
namespace {

class ScreenTab final : public AbstractSwitchButton {
    ENGINE_TYPE(ScreenTab, AbstractSwitchButton)

    bool Show(Task<>&) override { return MayShow; }
    bool Hide(Task<>& task) override {
        // The leaving screen takes a second, during which the menu must stay lifted. The task is
        // set even when the hide is refused.
        task = Delay(1);
        return MayHide;
    }

    bool MayShow = true;
    bool MayHide = true;
};

class SwitchMenuTest : public WidgetKitTest {
protected:
    void SetUp() override {
        WidgetKitTest::SetUp();
        // The type must be known before the JSON that names it is built.
        TypeRegistry::Current().Add<ScreenTab>();
        _menu = Show<SwitchMenu>(R"({"size": [1440, 240], "StateViewContainer": {},
            "SwitchMenu": {"container": ".", "default": "Map", "buttons": ["Shop", "Map"], "highlight": "Highlight"},
            "children": {
              "Highlight": {"size": 100},
              "Shop": {"extends": "templates/kit/Tab", "at": [-400, 0], "Button": {"onClick": "Switch"},
                       "ScreenTab": {"container": ".", "sortingLayer": "UIForeground"}},
              "Map": {"extends": "templates/kit/Tab", "at": [400, 0], "Button": {"onClick": "Switch"},
                      "SwitchButton": {"container": "."}}}})");
    }

    /// The menu's state and sorting layer, and where the highlight is.
    std::string After(std::string_view tab, double seconds) {
        Tap(tab);
        RunFor(seconds);
        return fmt::format("{} {} {:.0f}", _menu->Owner().GetComponent<StateViewContainer>()->State(),
                           _menu->GetCanvas().SortingLayer(), Find("Highlight").LocalPosition().x);
    }

private:
    Ref<SwitchMenu> _menu;
};

TEST_F(SwitchMenuTest, TheBarStaysLiftedUntilTheScreenHasGone) {
    EXPECT_EQ(After("Shop", 0.5), "0 UIForeground -400");
    // Halfway through the one-second hide, state and highlight have moved on but the layer has
    // not.
    EXPECT_EQ(After("Map", 0.5), "1 UIForeground 400");
    // Map is already chosen; this wait goes past the end of the hide, and the layer drops back.
    EXPECT_EQ(After("Map", 1), "1 UI 400");
}

TEST_F(SwitchMenuTest, ARefusedShowFallsBackAndARefusedHideChangesNothing) {
    ScreenTab& shop = Find<ScreenTab>("Shop");
    shop.MayShow = false;
    EXPECT_EQ(After("Shop", 0.5), "1 UI 400");

    shop.MayShow = true;
    shop.MayHide = false;
    After("Shop", 0.5);
    // Two seconds outlast the hide's task, so it is the refusal that keeps Shop, not an unfinished
    // wait.
    EXPECT_EQ(After("Map", 2), "0 UIForeground -400");
}

} // namespace
} // namespace Core::UI
