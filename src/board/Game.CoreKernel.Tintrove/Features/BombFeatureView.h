/*
 * Turns a bomb's timer events into animator triggers, and lets the bomb ride on its block while
 * time is left. `OnTick` renews the label in between, and `OnInitialize` calls it too, so the
 * label is right before the countdown moves.
 */
#pragma once

#include "board/Game.CoreKernel.Tintrove/Features/FeatureView.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/BombFeatureModel.h"

namespace Game::CoreKernel::TintroveCore {

/// A bomb with its whole seconds left.
class BombFeatureView final : public BlockFeatureViewOf<BombFeatureModel>,
                              public ITimerFeatureView,
                              public IEditorUpdatableFeatureView {
    ENGINE_TYPE(BombFeatureView, BlockFeatureViewOf<BombFeatureModel>)

    static constexpr std::string_view EXPLODE_TRIGGER = "explode";
    static constexpr std::string_view START_TIMER_TRIGGER = "start";
    static constexpr std::string_view PAUSE_TIMER_TRIGGER = "pause";

    void Describe(Fields& field) override;

    // Only the animation changes here. The label stands still because `OnTick` comes only in
    // frames that count down.
    void OnPause() override { Trigger(PAUSE_TIMER_TRIGGER); }
    // Resuming uses the start trigger, as there is none of its own.
    void OnResume() override { Trigger(START_TIMER_TRIGGER); }
    void OnTick() override;
    void OnExplode() { Trigger(EXPLODE_TRIGGER); }

    Entity& Root() const { return *_root; }

private:
    void OnInitialize(BlockView& blockView) override;
    // From zero on, the view stays where it is, even if the block still moves.
    bool FollowsBlock() const override { return Model().Remaining() > 0; }

    Ref<WorldLabel> _timerText;
    Ref<Entity> _timer;
    Ref<Entity> _root;
    /// As last shown.
    std::optional<int> _remainingInteger;
};

} // namespace Game::CoreKernel::TintroveCore
