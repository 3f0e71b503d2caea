/*
 * Taps the close button of each offer window found in the scene, by its owner's name, and counts
 * the taps.
 */
#include "tests/kit/game/OfferWindows.h"

#include "engine/scene/Scene.h"
#include "shop/Game.Offers/UI/OfferWindow.h"

namespace Kit {

int CloseOfferWindows(EngineTest& test) {
    int closed = 0;
    for (const auto& offer : Engine::Scene::Current().FindComponents<Game::Offers::OfferWindow>()) {
        test.Tap(offer->Owner().Name() + "/Frame/Corner/Close");
        ++closed;
    }
    return closed;
}

} // namespace Kit
