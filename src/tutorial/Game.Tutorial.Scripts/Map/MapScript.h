/*
 * Common base of the map tutorials, giving them three managers, a UI lock on trigger and a mark on
 * completion. A subclass with its own Inject must call Super::Inject, or these references stay
 * unset.
 */
#pragma once

#include "economy/Core.Items/ItemManager.h"
#include "interfaces/Game.Interface.Progression/IProgressionManager.h"
#include "meta/Game.Saga/SagaManager.h"
#include "tutorial/Game.Tutorial.Scripts/HintsConfig.h"

namespace Game::Saga {

using namespace Game::Tutorial;

/// A tutorial on the city's screen, which it keeps the player from leaving.
class MapScript : public GuidedScript {
    ENGINE_TYPE(MapScript, GuidedScript)

    void Inject(Injector& in) override {
        Super::Inject(in);
        in(_progressionManager);
        in(_itemManager);
        in(_sagaManager);
    }

protected:
    // An override replaces the lock unless it calls Super::OnTrigger, as LossScript does.
    void OnTrigger() override { LockUI(); }
    void OnCompleted() override { Mark(); }

    Ref<Progression::IProgressionManager> _progressionManager;
    Ref<Items::ItemManager> _itemManager;
    Ref<SagaManager> _sagaManager;
};

} // namespace Game::Saga
