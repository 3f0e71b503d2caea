/*
 * Reads and writes level files through the Describe methods, which map members to JSON keys, and
 * guards the removal of layers.
 */
#include "kernel/Game.CoreKernel.Tintrove/Data/LevelData.h"

#include "foundation/Core.Json/Json.h"

namespace Game::CoreKernel::TintroveCore {

void LayerData::Describe(Fields& field) {
    field("Blocks", Blocks).Polymorphic();
    field("Exits", Exits);
    field("Obstacles", Obstacles);
    // The key is part of the file format and differs from the member's name; changing it would
    // lose the features of existing files.
    field("_features", Features).Polymorphic();
    field.Computed("BlocksCount", BlocksCount());
}

std::shared_ptr<LevelData> LevelData::Parse(std::string_view json) {
    auto level = Json::Deserialize<LevelData>(json);
    // The text "null" can parse without an error and still give no object, so callers of Parse
    // need no null check.
    if (!level) {
        throw FormatError("The level is null");
    }
    return level;
}

std::string LevelData::ToJson() const {
    return Json::Serialize(*this, Formatting::Compact, {.TypeNames = false});
}

void LevelData::Describe(Fields& field) {
    field("maxInstanceId", maxInstanceId);
    field("Width", Width);
    field("Height", Height);
    field("Time", Time);
    field("_layers", Layers);
}

void LevelData::RemoveLayer(int index) {
    // Called only to check the index, since erasing outside the vector is undefined behaviour.
    At(Layers, index);
    Layers.erase(Layers.begin() + index);
}

} // namespace Game::CoreKernel::TintroveCore
