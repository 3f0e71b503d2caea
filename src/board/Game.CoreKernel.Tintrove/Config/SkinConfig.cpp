/*
 * Finds the sprite for a block in two steps, first its figure and then the rotation within that
 * figure. Both indices wrap, so in a figure with four rotations index 5 gives entry 1.
 */
#include "board/Game.CoreKernel.Tintrove/Config/SkinConfig.h"

#include "kernel/Game.CoreKernel.Tintrove/Config/FigureConfig.h"

namespace Game::CoreKernel::TintroveCore {

const std::shared_ptr<Sprite>& SkinConfigFigure::GetRotation(int index) const {
    return AtWrapped(Rotations, index);
}

void SkinConfig::Describe(Fields& field) {
    field("_figures", _figures);
    field("_destroyEffect", _destroyEffect);
}

const SkinConfigFigure& SkinConfig::GetFigure(int index) const {
    return AtWrapped(_figures, index);
}

const std::shared_ptr<Sprite>& SkinConfig::SpriteOf(const BlockData& block) const {
    return GetFigure(block.Figure()).GetRotation(block.Rotation());
}

} // namespace Game::CoreKernel::TintroveCore
