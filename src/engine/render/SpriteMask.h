#pragma once

#include "engine/render/Batcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Marks where its sprite is at least half opaque, or a unit square without one. Renderers of the same camera can ask
/// to be seen only inside, or only outside, all such masks together.
class SpriteMask final : public Component {
    ENGINE_TYPE(SpriteMask, Component)

    void Describe(Fields& field) override;
    void Draw(Batcher& batcher);

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Sprite> _sprite;
    Mesh _mesh;
};

} // namespace Engine
