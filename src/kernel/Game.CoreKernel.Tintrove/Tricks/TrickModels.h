#pragma once

#include "kernel/Game.CoreKernel.Tintrove/Models/BlockModel.h"

namespace Game::CoreKernel::TintroveCore {

/// One use of a booster.
class BaseTrickObjectModel : public ObjectModel {
    ENGINE_TYPE(BaseTrickObjectModel, ObjectModel)

    /// The block that the player tapped; null for a booster that takes none.
    const std::shared_ptr<BlockModel>& Target() const { return _target; }
    void SetTarget(std::shared_ptr<BlockModel> target) { _target = std::move(target); }

private:
    std::shared_ptr<BlockModel> _target;
};

class HammerModel final : public BaseTrickObjectModel {
    ENGINE_TYPE(HammerModel, BaseTrickObjectModel)

    LevelObjectType ObjectType() const override { return LevelObjectType::Hammer; }
};

class HoverModel final : public BaseTrickObjectModel {
    ENGINE_TYPE(HoverModel, BaseTrickObjectModel)

    LevelObjectType ObjectType() const override { return LevelObjectType::Hover; }
};

class TimerTrickModel final : public BaseTrickObjectModel {
    ENGINE_TYPE(TimerTrickModel, BaseTrickObjectModel)

    LevelObjectType ObjectType() const override { return LevelObjectType::TimerTrick; }
    int Duration() const { return 10; }
};

} // namespace Game::CoreKernel::TintroveCore
