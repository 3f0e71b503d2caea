#pragma once

#include "economy/Core.Items/ItemConfig.h"
#include "tutorial/Game.Tutorial.Scripts/Map/MapScript.h"

namespace Game::Saga {

class TutorialMetaPlayButtonConfig final : public TutorialConfigOf<class TutorialMetaPlayButton, HintsConfig<2>> {
    ENGINE_TYPE(TutorialMetaPlayButtonConfig, HintsConfig<2>)
};

/// The welcome, on every visit to the map until the first level is won.
class TutorialMetaPlayButton final : public TutorialScriptOf<TutorialMetaPlayButtonConfig, MapScript> {
    ENGINE_TYPE(TutorialMetaPlayButton, MapScript)

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    bool CanRun() const override { return _progressionManager->GlobalLevelID() == 0; }

private:
    Task<> Step1(CancellationToken token) override;
    void OnCompleted() override { GetProfile().AddMarker(Config().GetType().Name()); }
    /// A player who keeps leaving the first level must still be able to pay for it.
    void TopUpSoftCurrency();
    void Guide();
    void OnPlay() { _played.TrySetResult(); }

    Ref<Items::ItemConfig> _itemConfig;
    CompletionSource<> _played;
    bool _started = false;
};

} // namespace Game::Saga
