#pragma once

#include "engine/render/Sprite.h"
#include "foundation/Core.Common/Common.h"

namespace Core {

/// A sprite with how it is to be shown.
struct SpriteData {
    SpriteData() = default;
    SpriteData(std::shared_ptr<Engine::Sprite> sprite) : Sprite(std::move(sprite)) {}

    void Describe(Fields& field) {
        field("_id", ID);
        field("_sprite", Sprite);
        field("_scale", Scale);
        field("_setNativeSize", SetNativeSize);
    }

    std::string ID;
    std::shared_ptr<Engine::Sprite> Sprite;
    float Scale = 1;
    bool SetNativeSize = false;
};

} // namespace Core
