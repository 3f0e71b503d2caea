#include "tests/kit/game/ServicesTest.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/text/Label.h"
#include "foundation/Core.Json/Json.h"

using namespace Core;

namespace Kit {

void ServicesTest::Configure(Platform& platform) {
    GameTest::Configure(platform);
    platform.Name = PlatformName;
    // Read once here: changing `IsOnline` afterwards does not change the platform.
    platform.IsReachable = IsOnline;
    platform.OpenUrl = [this](const std::string& url) { OpenedUrls.push_back(url); };
}

void ServicesTest::Launch() {
    Start();
    // `Boot` would reach this through `BeforeFirstFrame`, but this path does not go through
    // `Boot`, so the arranging is done by hand, again right after the start.
    Arrange();
}

void ServicesTest::WaitForWindow(std::string_view name, std::string_view picture) {
    WaitFor(name);
    WaitForInput();
    Step(2);
    if (!picture.empty()) {
        SaveCapture(picture);
    }
}

void ServicesTest::WaitUntilGone(std::string_view name) {
    WaitUntil([&] { return !TryFind(name); });
    WaitForInput();
}

void ServicesTest::ExpectButtonsWithinReach(const Entity& screen) {
    const Rect safe = Platform::Current().Screen.SafeArea();
    const auto buttons = screen.GetComponentsInChildren<Button>();
    // Without this, a screen with no buttons at all would pass unchecked.
    EXPECT_FALSE(buttons.empty()) << screen.PathInScene();
    for (const Ref<Button>& button : buttons) {
        const Rect area = ScreenRectOf(button->Owner().GetRect());
        // How far the button sticks out on its worst side along each axis, negative when it is
        // inside. With a safe area that ends at x = 540, a button that ends at 540.5 gives 0.5 and
        // passes, and one that ends at 542 gives 2 and fails.
        const Vec2 beyond = glm::max(safe.Min() - area.Min(), area.Max() - safe.Max());
        EXPECT_LT(std::max(beyond.x, beyond.y), 1) << button->Owner().PathInScene();
    }
}

namespace {

bool IsMirrored(const Entity& shown) {
    float sign = 1;
    for (const Entity* entity = &shown; entity; entity = entity->Parent()) {
        // Two mirrorings cancel out: a scale of -1 below a parent of -1 gives 1, which reads the
        // right way round. So a text can be turned back inside a mirrored panel.
        sign *= entity->LocalScale().x;
    }
    return sign < 0;
}

} // namespace

void ServicesTest::ExpectTextsAndPicturesReadable(const Entity& screen) {
    for (const auto& label : screen.GetComponentsInChildren<Label>()) {
        EXPECT_FALSE(IsMirrored(label->Owner())) << label->Owner().PathInScene() << ": " << label->Text();
    }
    for (const auto& image : screen.GetComponentsInChildren<Image>()) {
        const std::string address = image->GetSprite() ? image->GetSprite()->Address() : "";
        const bool picture = (address.starts_with("art/icons/") && !address.starts_with("art/icons/arrow")) ||
                             address.starts_with("art/shop/") || address.starts_with("art/finds/");
        EXPECT_FALSE(picture && IsMirrored(image->Owner())) << image->Owner().PathInScene() << ": " << address;
    }
}

void ServicesTest::ExpectTextsApart(const Entity& screen) {
    std::vector<std::pair<const Label*, Rect>> inked;
    for (const auto& label : screen.GetComponentsInChildren<Label>()) {
        std::optional<Rect> ink;
        for (const TextQuad& quad : label->Layout().Quads) {
            // The outline is ink too, and two texts that touch read as one: each keeps a little room of its own.
            const float outline = (label->GetTextMaterial().OutlineWidth + 0.08F) * quad.Size;
            // With an outline width of 0.12 and a quad size of 50, the margin is (0.12 + 0.08) *
            // 50 = 10 on every side.
            Vec2 low = quad.Corners[0] - outline;
            Vec2 high = quad.Corners[0] + outline;
            for (const Vec2& corner : quad.Corners) {
                low = glm::min(low, corner - outline);
                high = glm::max(high, corner + outline);
            }
            // All four corners are transformed, because two opposite ones would not span the box
            // of a rotated label.
            for (const Vec2& corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
                const Vec2 world = label->Owner().TransformPoint(Vec3(corner, 0));
                ink = ink ? Rect::FromCorners(glm::min(ink->Min(), world), glm::max(ink->Max(), world))
                          : Rect::FromCorners(world, world);
            }
        }
        // A label that lays out no quads has no ink and cannot run into anything.
        if (ink) {
            inked.emplace_back(label.Get(), *ink);
        }
    }
    for (auto one = inked.begin(); one != inked.end(); ++one) {
        // Starting after `one` compares each pair once and no text with itself.
        for (auto other = std::next(one); other != inked.end(); ++other) {
            EXPECT_FALSE(one->second.Overlaps(other->second))
                << one->first->Owner().PathInScene() << " \"" << one->first->Text() << "\" runs into "
                << other->first->Owner().PathInScene() << " \"" << other->first->Text() << "\"";
        }
    }
}

std::vector<Properties> ServicesTest::Calls(std::string_view journal, std::string_view call) {
    const Path file = DataFolder() / "stand-ins" / (std::string(journal) + ".jsonl");
    std::vector<Properties> calls;
    FileSystem files;
    // A journal that does not exist yet counts as one without calls, so a test may ask before
    // anything was written.
    for (const std::string& line : Split(files.IsFile(file) ? files.Read(file) : "", '\n')) {
        // A blank line, such as the one after a final line break, is parsed as JSON null, since
        // empty text is not valid JSON.
        if (const auto one = Json::Deserialize<Properties>(line.empty() ? "null" : line);
            one && (*one)["call"] == call) {
            calls.push_back(*one);
        }
    }
    return calls;
}

std::vector<Properties> ServicesTest::Events(std::string_view name, std::string_view journal) {
    std::vector<Properties> events;
    for (const Properties& call : Calls(journal, "event")) {
        if (call["name"] == name) {
            // Writing the nested value out and reading it back turns it into `Properties` of its
            // own.
            events.push_back(*Json::Deserialize<Properties>(Json::Serialize(call["parameters"])));
        }
    }
    return events;
}

} // namespace Kit
