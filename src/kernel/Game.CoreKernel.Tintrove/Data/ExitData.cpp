/*
 * Describes an exit's colour and size ahead of the inherited item fields, and creates the model
 * built on this data.
 */
#include "kernel/Game.CoreKernel.Tintrove/Data/ExitData.h"

#include "kernel/Game.CoreKernel.Tintrove/Models/ExitModel.h"

namespace Game::CoreKernel::TintroveCore {

void ExitData::Describe(Fields& field) {
    field("Color", _color);
    field("Size", _size);
    Super::Describe(field);
}

std::shared_ptr<ExitModel> ExitData::ToModel() {
    return std::make_shared<ExitModel>(Share(this));
}

} // namespace Game::CoreKernel::TintroveCore
