#pragma once

#include "engine/render/Sprite.h"
#include "foundation/Core.Common/Common.h"
#include "interfaces/Core.Interface.Effects/EffectData.h"
#include "kernel/Game.CoreKernel.Tintrove/Data/BlockData.h"

namespace Game::CoreKernel::TintroveCore {

struct SkinConfigFigure {
    std::vector<std::shared_ptr<Sprite>> Rotations;

    void Describe(Fields& field) { field("_rotations", Rotations); }
    /// The index wraps.
    const std::shared_ptr<Sprite>& GetRotation(int index) const;
};

/// A sprite for every rotation of every figure: one colour of blocks, or something that is drawn in their shape.
class SkinConfig final : public Asset {
    ENGINE_TYPE(SkinConfig, Asset)

    void Describe(Fields& field) override;

    /// The index wraps.
    const SkinConfigFigure& GetFigure(int index) const;
    const std::shared_ptr<Sprite>& SpriteOf(const BlockData& block) const;
    /// Where a block of this colour goes through an exit.
    const std::shared_ptr<Effects::IEffectData>& DestroyEffect() const { return _destroyEffect; }

private:
    std::vector<SkinConfigFigure> _figures;
    std::shared_ptr<Effects::IEffectData> _destroyEffect;
};

} // namespace Game::CoreKernel::TintroveCore
