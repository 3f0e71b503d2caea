#pragma once

#include "engine/physics/Body.h"
#include "engine/tween/Curve.h"
#include "kernel/Game.CoreKernel.Tintrove/Grid/Tile.h"

namespace Game::CoreKernel::TintroveCore {

class LevelModel;

/// What the player drags as one body: a block, or a group of glued ones.
class IBlockView {
public:
    virtual ~IBlockView() = default;

    /// For the cell that it stands on.
    virtual void UpdateSorting(const LevelModel& level) = 0;
    /// To be called in every frame of a drag. `maxSpeed` is in world units a second.
    virtual void PushTo(Vec2 target, float maxSpeed) = 0;
    /// Shows it held, and frees its body. At rest it is static, which is what stops the held one.
    virtual void Select(Tile center) = 0;
    virtual void Deselect(Tile center) = 0;
    /// The ids of its blocks.
    virtual std::vector<int> GetModels() const = 0;
    virtual Vec3 Position() const = 0;

protected:
    /// Within a unit of the target the body goes straight there. Farther off, the curve gives the share of `maxSpeed`
    /// for a tenth of the squared distance.
    static void Push(Body& body, const Curve& speedCurve, Vec2 target, float maxSpeed);
};

} // namespace Game::CoreKernel::TintroveCore
