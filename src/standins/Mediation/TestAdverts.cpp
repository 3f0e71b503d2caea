/*
 * Draws test adverts on the overlay. The full-screen one is a coroutine that counts down in real
 * seconds while it listens for a tap on "Close", and it removes its own view. The banner is placed
 * once as a strip anchored in shares of the screen, and its removal is left to the caller.
 */
#include "standins/Mediation/TestAdverts.h"

#include "engine/canvas/Image.h"
#include "engine/platform/Platform.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Label.h"

namespace StandIns {

Task<bool> PlayTestAdvert(Ref<TestOverlay> overlay, Advert::AdvertType type, int seconds) {
    const Ref view(&overlay->Instantiate("templates/standins/TestAdvert"));
    const Finally close([&] {
        if (view) {
            view->Destroy();
        }
    });

    const bool rewarded = type == Advert::AdvertType::Rewarded;
    const Ref countdown(Require(view->FindDescendant("Countdown")).GetComponent<Label>());
    // One task listens through the whole countdown and after it, so a tap between two ticks is not
    // lost.
    const Task<> closed = overlay->AwaitTap({view->FindDescendant("Close")}, true);
    for (int left = seconds; left > 0; --left) {
        countdown->SetText(fmt::format("{} in {}", rewarded ? "Reward" : "Ends", left));
        // Index 0 is the tap. With 5 seconds the text runs from 5 to 1, and closing during any of
        // them gives false.
        if (co_await WhenAny({closed, RealDelay(1)}) == 0) {
            co_return false;
        }
    }
    countdown->SetText(rewarded ? "Reward earned" : "Ended");
    co_await closed;
    co_return true;
}

Entity& PlaceTestBanner(TestOverlay& overlay, const Advert::BannerOptions& options, float share) {
    const ScreenInfo& screen = Platform::Current().Screen;
    const Rect safe = screen.SafeArea();
    const float height = static_cast<float>(std::max(screen.Size.y, 1));
    // On a screen 1000 high whose safe area ends at 950, a share of 0.1 puts a top banner from
    // 0.85 to 0.95.
    const float bottom =
        options.Position == AnchorPosition::TopCenter ? safe.Max().y / height - share : safe.Min().y / height;

    Entity& banner = overlay.Instantiate("templates/standins/TestBanner");
    banner.GetRect().Set({0, bottom}, {1, bottom + share}, Vec2(0.5f), {}, {});
    Require(banner.GetComponent<Image>()).SetColor(options.Background);
    return banner;
}

} // namespace StandIns
