/*
 * Describes blocks and safes field by field and creates the model that matches each.
 */
#include "kernel/Game.CoreKernel.Tintrove/Data/BlockData.h"

#include "kernel/Game.CoreKernel.Tintrove/Models/BlockModel.h"

namespace Game::CoreKernel::TintroveCore {

void BlockData::Describe(Fields& field) {
    field("Figure", _figure);
    field("Skin", _skin);
    field("Rotation", _rotation);
    Super::Describe(field);
}

void BlockData::SetSkin(int skin) {
    // The remainder keeps its sign, so only skins from zero up wrap into range.
    _skin = skin % GameplayConstants::SkinCount;
}

std::shared_ptr<BlockModel> BlockData::ToModel() {
    return std::make_shared<BlockModel>(Share(this));
}

void SafeData::Describe(Fields& field) {
    field("X2", _x2);
    Super::Describe(field);
}

// Overrides the block's version, so a caller holding a plain `BlockData` still gets a `SafeModel`.
std::shared_ptr<BlockModel> SafeData::ToModel() {
    return std::make_shared<SafeModel>(Share(this));
}

} // namespace Game::CoreKernel::TintroveCore
