#pragma once

#include "tutorial/Game.Tutorial.Scripts/Level/LevelScript.h"

namespace Game::CoreKernel::TintroveCore::Tutorials {

// Each of these darkens the level but for what it explains, and ends with a tap. One whose subject is missing from the
// board completes in silence.

class TutorialCoreTimerConfig final : public TutorialConfigOf<class TutorialCoreTimer, LevelScriptConfig> {
    ENGINE_TYPE(TutorialCoreTimerConfig, LevelScriptConfig)
};

class TutorialCoreTimer final : public TutorialScriptOf<TutorialCoreTimerConfig, LevelScript> {
    ENGINE_TYPE(TutorialCoreTimer, LevelScript)

private:
    Task<> Step1(CancellationToken token) override;
};

class TutorialCoreLayerConfig final : public TutorialConfigOf<class TutorialCoreLayer, LevelScriptConfig> {
    ENGINE_TYPE(TutorialCoreLayerConfig, LevelScriptConfig)

    Hint SecondHint;

private:
    void DescribeHints(Fields& field) override;
};

/// Speaks again when the second layer has begun, so its level needs two.
class TutorialCoreLayer final : public TutorialScriptOf<TutorialCoreLayerConfig, LevelScript> {
    ENGINE_TYPE(TutorialCoreLayer, LevelScript)

private:
    Steps GetSteps() override;
    Task<> Step1(CancellationToken token) override;
    Task<> Step2(CancellationToken token);
};

class TutorialCoreLockkeyConfig final : public TutorialConfigOf<class TutorialCoreLockkey, LevelScriptConfig> {
    ENGINE_TYPE(TutorialCoreLockkeyConfig, LevelScriptConfig)
};

class TutorialCoreLockkey final : public TutorialScriptOf<TutorialCoreLockkeyConfig, LevelScript> {
    ENGINE_TYPE(TutorialCoreLockkey, LevelScript)

private:
    Task<> Step1(CancellationToken token) override;
};

class TutorialCoreFreezeConfig final : public TutorialConfigOf<class TutorialCoreFreeze, LevelScriptConfig> {
    ENGINE_TYPE(TutorialCoreFreezeConfig, LevelScriptConfig)
};

class TutorialCoreFreeze final : public TutorialScriptOf<TutorialCoreFreezeConfig, LevelScript> {
    ENGINE_TYPE(TutorialCoreFreeze, LevelScript)

private:
    Task<> Step1(CancellationToken token) override;
};

class TutorialCoreBombConfig final : public TutorialConfigOf<class TutorialCoreBomb, LevelScriptConfig> {
    ENGINE_TYPE(TutorialCoreBombConfig, LevelScriptConfig)
};

class TutorialCoreBomb final : public TutorialScriptOf<TutorialCoreBombConfig, LevelScript> {
    ENGINE_TYPE(TutorialCoreBomb, LevelScript)

private:
    Task<> Step1(CancellationToken token) override;
};

/// For subjects that lie either way.
class OrientedHolesConfig : public LevelScriptConfig {
    ENGINE_TYPE(OrientedHolesConfig, LevelScriptConfig)

    void Describe(Fields& field) override;

    Vec2 HoleSizeHorizontal;
    Vec2 HoleSizeVertical;
};

/// Its hole sizes are multiples of a group's.
class TutorialCoreGumConfig final : public TutorialConfigOf<class TutorialCoreGum, OrientedHolesConfig> {
    ENGINE_TYPE(TutorialCoreGumConfig, OrientedHolesConfig)

    void Describe(Fields& field) override;

    /// World units taken off the top of a stacked group.
    float Hole01YMaxOffset = 0;
};

class TutorialCoreGum final : public TutorialScriptOf<TutorialCoreGumConfig, LevelScript> {
    ENGINE_TYPE(TutorialCoreGum, LevelScript)

private:
    Task<> Step1(CancellationToken token) override;
    Advisor::HoleInfo HoleOverGroup(const LinkedBlocksView& group) const;
};

/// Its hole sizes are in canvas units.
class TutorialCoreFreeExitConfig final : public TutorialConfigOf<class TutorialCoreFreeExit, OrientedHolesConfig> {
    ENGINE_TYPE(TutorialCoreFreeExitConfig, OrientedHolesConfig)
};

class TutorialCoreFreeExit final : public TutorialScriptOf<TutorialCoreFreeExitConfig, LevelScript> {
    ENGINE_TYPE(TutorialCoreFreeExit, LevelScript)

private:
    Task<> Step1(CancellationToken token) override;
};

} // namespace Game::CoreKernel::TintroveCore::Tutorials
