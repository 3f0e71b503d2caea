/*
 * Names the stored fields of the mechanic palette and decides which mechanics may share a block.
 */
#include "editor/Game.CoreKernel.Tintrove.Editor/EditorStateSettings.h"

namespace Game::LevelEditor {

void MechanicContainerSettings::Describe(Fields& field) {
    field("_thumbnail", Thumbnail);
    field("_features", Features);
    field("_safeAllowed", SafeAllowed);
    field("_allowedCrossMechanics", AllowedCrossMechanics);
}

// A block without mechanics passes even if AllowedCrossMechanics is empty. Otherwise each one
// present needs an entry of exactly its type, so a second freeze joins a first only if freeze is
// listed.
bool MechanicContainerSettings::CanJoin(const BlockModel& block) const {
    return std::ranges::all_of(block.Features(), [this](const auto& present) {
        return std::ranges::any_of(AllowedCrossMechanics, [&](const auto& allowed) {
            return allowed->FeatureType() == AsObject(present.get())->GetType();
        });
    });
}

void EditorStateSettings::Describe(Fields& field) {
    field("_store", Store);
    field("_itemContainers", Items);
}

} // namespace Game::LevelEditor
