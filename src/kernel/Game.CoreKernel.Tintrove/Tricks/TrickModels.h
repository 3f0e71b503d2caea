#pragma once

#include "economy/Game.Interface.Tricks/TrickInfo.h"
#include "kernel/Game.CoreKernel.Tintrove/Models/BlockModel.h"

namespace Game::CoreKernel::TintroveCore {

/// One use of a booster.
class BaseTrickObjectModel : public ObjectModel {
    ENGINE_TYPE(BaseTrickObjectModel, ObjectModel)

    /// Of the class that the booster's parameters name. Null when it has none, or that is no booster's.
    static std::shared_ptr<BaseTrickObjectModel> Create(const Tricks::TrickInfo& info);

    const Tricks::TrickInfo& Info() const { return _info; }
    /// The item that pays for it.
    const Items::ItemReference& Reference() const { return _info.TrickItem; }
    const TemplateReference& ConfirmWindowReference() const { return _info.ConfirmWindow; }

    /// The block that the player tapped; null for a booster that takes none.
    const std::shared_ptr<BlockModel>& Target() const { return _target; }
    void SetTarget(std::shared_ptr<BlockModel> target) { _target = std::move(target); }

    /// A block with a mechanic that resists boosters (a lock). The rules of the aimed boosters leave it.
    static bool ResistsBoosters(const BlockModel& block);
    /// Whether the player may aim the booster at the block: not at a safe, nor at one that resists boosters.
    virtual bool CanTake(const BlockModel& block) const;

private:
    Tricks::TrickInfo _info;
    std::shared_ptr<BlockModel> _target;
};

/// Removes the tapped block.
class HammerModel final : public BaseTrickObjectModel {
    ENGINE_TYPE(HammerModel, BaseTrickObjectModel)

    LevelObjectType ObjectType() const override { return LevelObjectType::Hammer; }
};

/// Removes the blocks of the tapped one's colour.
class HoverModel final : public BaseTrickObjectModel {
    ENGINE_TYPE(HoverModel, BaseTrickObjectModel)

    LevelObjectType ObjectType() const override { return LevelObjectType::Hover; }
    /// Nor at a frozen block.
    bool CanTake(const BlockModel& block) const override;

    /// Whether the hover takes a block of its target's colour: not one that resists boosters, nor a frozen one.
    static bool Takes(const BlockModel& block);
};

/// Freezes the clock.
class TimerTrickModel final : public BaseTrickObjectModel {
    ENGINE_TYPE(TimerTrickModel, BaseTrickObjectModel)

    LevelObjectType ObjectType() const override { return LevelObjectType::TimerTrick; }
};

class HammerTrickParams final : public Object, public Tricks::ITrickParams {
    ENGINE_TYPE(HammerTrickParams, Object)

    const TypeInfo& Type() const override { return TypeOf<HammerModel>(); }
    bool SwitchMode() const override { return true; }
};

class HoverTrickParams final : public Object, public Tricks::ITrickParams {
    ENGINE_TYPE(HoverTrickParams, Object)

    const TypeInfo& Type() const override { return TypeOf<HoverModel>(); }
    bool SwitchMode() const override { return true; }
};

class TimerTrickParams final : public Object, public Tricks::ITrickParams {
    ENGINE_TYPE(TimerTrickParams, Object)

    /// Throws for another booster.
    static const TimerTrickParams& Of(const Tricks::TrickInfo& info);

    void Describe(Fields& field) override { field("_duration", _duration); }

    const TypeInfo& Type() const override { return TypeOf<TimerTrickModel>(); }
    bool SwitchMode() const override { return false; }
    /// In seconds.
    int Duration() const { return _duration; }

private:
    int _duration = 10;
};

} // namespace Game::CoreKernel::TintroveCore
