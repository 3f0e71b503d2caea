/*
 * Locates the pointer in the world and adds or removes a block's views together with those of its
 * features.
 */
#include "editor/Game.CoreKernel.Tintrove.Editor/EditorViewManager.h"

#include "engine/platform/RawInput.h"

namespace Game::LevelEditor {

void EditorViewManager::Inject(Injector& in) {
    Super::Inject(in);
    in(_camera, "CameraGameplay");
}

Vec2 EditorViewManager::PointerInWorld() const {
    return _camera->ScreenToWorldPoint(Vec3(RawInput::Current().PointerPosition(), 0));
}

bool EditorViewManager::PointsAtBlockBelow(Tile tile) const {
    const auto corners = GetLayout().PolygonCorners(tile);
    // The height is 0 at corner 2 and 1 at corner 0. With these at y 2 and y 3, a pointer at 2.2
    // gives 0.2, which passes a limit of 0.25.
    const float height = (PointerInWorld().y - corners[2].y) / (corners[0].y - corners[2].y);
    return height <= GetLevelView().CellTopOverridePercent();
}

void EditorViewManager::ShowBlock(const BlockModel& block) {
    CreateBlockView(block, true);
    for (const auto& feature : block.Features()) {
        CreateFeatureView(*feature, true);
    }
}

// Removes in the reverse order of ShowBlock, features first.
void EditorViewManager::HideBlock(const BlockModel& block) {
    for (const auto& feature : block.Features()) {
        RemoveView(*feature);
    }
    RemoveView(block);
}

} // namespace Game::LevelEditor
