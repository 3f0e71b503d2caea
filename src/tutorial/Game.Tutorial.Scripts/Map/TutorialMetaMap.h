#pragma once

#include "tutorial/Game.Tutorial.Scripts/HintsConfig.h"

namespace Game::Saga {

using namespace Game::Tutorial;

class TutorialMetaMapConfig final : public TutorialConfigOf<class TutorialMetaMap, HintsConfig<1>> {
    ENGINE_TYPE(TutorialMetaMapConfig, HintsConfig<1>)

    void Describe(Fields& field) override;

    /// Seconds for which a touch sends the hand away.
    float TapHandDelay = 3;
};

/// Explains the world map when it first opens. It waits for that from the start of a visit, and while it runs no later
/// tutorial starts: list it last.
class TutorialMetaMap final : public TutorialScriptOf<TutorialMetaMapConfig, GuidedScript> {
    ENGINE_TYPE(TutorialMetaMap, GuidedScript)

    bool CanRun() const override { return true; }

private:
    bool IsOwnWindow(const UI::WindowModel& window) const override;
    Task<> Step1(CancellationToken token) override;
    Task<> PointWhileOpen(CancellationToken token);
};

} // namespace Game::Saga
