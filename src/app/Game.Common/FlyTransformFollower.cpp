/*
 * Takes the item's visual centre as the offset when the target is set; without an item the offset
 * is zero.
 */
#include "app/Game.Common/FlyTransformFollower.h"

#include "fx/Core.Fly/IFlyProcessor.h"

namespace Game {

void FlyTransformFollower::OnSetTarget() {
    Super::OnSetTarget();
    const auto* item = Owner().GetComponent<Fly::IFlyItem>();
    _offset = Vec3(item ? item->GetVisualCenter() : Vec2(), 0);
}

} // namespace Game
