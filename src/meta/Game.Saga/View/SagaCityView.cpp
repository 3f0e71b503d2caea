/*
 * Slides the city aside for a level and removes the view of a finished biome, hiding it at once
 * and destroying it a second later.
 */
#include "meta/Game.Saga/View/SagaCityView.h"

#include "engine/tween/Tween.h"

namespace Game::Saga {

void SagaCityView::Describe(Fields& field) {
    field("_root", _root);
    field("_enterCoreOffset", _enterCoreOffset);
    field("_enterCoreDuration", _enterCoreDuration);
    field("_enterCoreCurve", _enterCoreCurve);
}

Task<> SagaCityView::MoveAside(CancellationToken token) {
    // The start is captured once, so each step is measured from it and the offsets do not add up.
    const auto move = [this, start = Owner().Position()](float progress) {
        Owner().SetPosition(Lerp(start, start + _enterCoreOffset, progress));
    };
    co_await Tween::Progress(_enterCoreDuration, move).SetEase(_enterCoreCurve).SetTarget(this).Wait(token);
    // Ends a cancelled move in an exception, so the caller does not go on as if it were complete.
    token.ThrowIfCancelled();
}

void SagaCityView::CompleteBiome() {
    Entity& biome = *At(_root->Children(), 0);
    biome.SetActive(false);
    DestroyLater(biome).Forget();
}

Task<> SagaCityView::DestroyLater(Ref<Entity> biome) {
    co_await Delay(1);
    // The biome may have been destroyed by others during the wait.
    if (biome) {
        biome->Destroy();
    }
}

} // namespace Game::Saga
