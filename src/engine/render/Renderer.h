#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/Sortable.h"

namespace Engine {

class Camera;

/// Base of everything that a camera draws: sprites, meshes, particles, text in the world and canvases. While it is
/// enabled and active, each camera that sees it has it draw once a frame, in sorting order. A class that overrides
/// `OnEnable` or `OnDisable` calls these as well.
class Renderer : public Sortable {
    ENGINE_TYPE(Renderer, Sortable)

    /// By default, whether the camera's culling mask has the entity's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// Must not change the scene.
    virtual void Draw(Batcher& batcher, const Camera& camera) = 0;
    /// Whether drawing now, into the list under way and at this depth of masks, would add just what the last drawing
    /// added to it, so that this can stay in the list. Only a renderer that can be sure of it says yes.
    virtual bool RepeatsLastDrawing(const Batcher&, std::uint8_t /*maskDepth*/) const { return false; }

    /// Whether one camera draws this before, and so behind, the other.
    bool DrawsBefore(const Renderer& other) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Rendering;

    /// Where the drawing order last placed it, and which ordering that was.
    std::size_t _drawPlace = 0;
    std::uint64_t _drawOrdering = 0;
};

} // namespace Engine
