#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/platform/Platform.h"
#include "tests/kit/game/LevelPlayer.h"
#include "tests/kit/game/ServicesTest.h"

using namespace Engine;

namespace {

struct ScreenShape {
    const char* Name;
    Vec2i Size;
    int Notch;
    const char* Language;
};

void PrintTo(const ScreenShape& shape, std::ostream* out) {
    *out << shape.Name;
}

class ScreenShapeTest : public Kit::ServicesTest, public testing::WithParamInterface<ScreenShape> {
protected:
    void Configure(Platform& platform) override {
        ServicesTest::Configure(platform);
        platform.Screen.Size = GetParam().Size;
        platform.Screen.TopInset = GetParam().Notch;
        platform.Language = GetParam().Language;
    }

    void ExpectButtonsWithinReach(std::string_view screen) {
        SaveCapture(fmt::format("shape-{}-{}", GetParam().Name, screen));
        const Rect safe = Platform::Current().Screen.SafeArea();
        const auto buttons = Find(screen).GetComponentsInChildren<Button>();
        EXPECT_FALSE(buttons.empty()) << screen;
        for (const Ref<Button>& button : buttons) {
            const Rect area = ScreenRectOf(button->Owner().GetRect());
            const Vec2 beyond = glm::max(safe.Min() - area.Min(), area.Max() - safe.Max());
            EXPECT_LT(std::max(beyond.x, beyond.y), 1) << button->Owner().PathInScene();
        }
    }
};

TEST_P(ScreenShapeTest, TheButtonsOfTheMapAWindowAndALevelKeepClearOfTheEdgesAndTheNotch) {
    Boot();
    RunFor(1);
    ExpectButtonsWithinReach("MetaHUD");

    Tap("MetaHUD/Settings");
    WaitForWindow("SettingsWindow");
    ExpectButtonsWithinReach("Frame");
    PressKey(Key::Escape);
    WaitUntilGone("SettingsWindow");

    Kit::LevelPlayer(*this).Enter();
    RunFor(1);
    ExpectButtonsWithinReach("CoreHUD");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapeTest,
                         testing::Values(ScreenShape{"Phone", {540, 960}, 0, "ar"},
                                         ScreenShape{"Notched", {411, 960}, 44, "de"},
                                         ScreenShape{"Tablet", {720, 960}, 0, "ja"}),
                         testing::PrintToStringParamName());

} // namespace
