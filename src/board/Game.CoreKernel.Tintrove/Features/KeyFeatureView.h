#pragma once

#include "board/Game.CoreKernel.Tintrove/Features/FeatureView.h"
#include "kernel/Game.CoreKernel.Tintrove/Features/LockFeatureModel.h"

namespace Game::CoreKernel::TintroveCore {

/// A key that rides on its block until it flies to the locks.
class KeyFeatureView final : public BlockFeatureViewOf<KeyFeatureModel> {
    ENGINE_TYPE(KeyFeatureView, BlockFeatureViewOf<KeyFeatureModel>)

    static constexpr std::string_view FLY_TRIGGER = "fly";

    void Describe(Fields& field) override;

    SpriteRenderer& Key() const { return *_key; }
    void PrepareToFly();
    bool IsFlying() const { return _flying; }

    /// Set when it has arrived, or has nowhere to fly.
    bool ReadyToDestroy = false;

private:
    void OnInitialize(BlockView& blockView) override;
    bool FollowsBlock() const override { return !_flying; }
    void ShowOn(std::string_view sortingLayer);

    Ref<SpriteRenderer> _key;
    Ref<SpriteRenderer> _shadow;
    Ref<Entity> _root;
    bool _flying = false;
};

} // namespace Game::CoreKernel::TintroveCore
