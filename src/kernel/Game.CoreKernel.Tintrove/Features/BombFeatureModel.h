/*
 * Runs a bomb's countdown and defines the object that is processed when it ends. The timer's
 * driver reads and writes the remaining seconds through IFeatureTimer, then asks TimerResult for
 * an explosion that points back to the bomb.
 */
#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Features/IFeature.h"
#include "kernel/Game.CoreKernel.Tintrove/Models/ObjectModel.h"

namespace Game::CoreKernel::TintroveCore {

/// Goes off unless its block leaves in time.
class BombFeatureModel final : public FeatureModel<BombFeatureData>, public IFeatureTimer, public IVanishingBlocker {
    ENGINE_TYPE(BombFeatureModel, Object)

    using FeatureModel::FeatureModel;

    bool IsActive() const override { return _remaining > 0; }

    int GetTimer() const { return Data().Timer(); }
    void SetTimer(int seconds);

    float Remaining() const override { return _remaining; }
    // Leaves the record's timer alone, so GetTimer still gives the full time.
    void SetRemaining(float seconds) override { _remaining = seconds; }
    std::shared_ptr<ILevelObject> TimerResult() override;

private:
    // Reading the record here works because the base class, which holds it, is constructed before
    // this member.
    float _remaining = float(GetTimer());
};

class BombExplosionModel final : public ObjectModel {
    ENGINE_TYPE(BombExplosionModel, ObjectModel)

    explicit BombExplosionModel(std::shared_ptr<BombFeatureModel> bomb) : _bomb(std::move(bomb)) {}

    LevelObjectType ObjectType() const override { return LevelObjectType::BombExplosion; }
    const std::shared_ptr<BombFeatureModel>& Bomb() const { return _bomb; }

private:
    // Shared ownership keeps the bomb alive for as long as its explosion is being handled.
    std::shared_ptr<BombFeatureModel> _bomb;
};

} // namespace Game::CoreKernel::TintroveCore
