#pragma once

#include "engine/render/Sprite.h"
#include "foundation/Core.Common/AssetReference.h"

namespace Engine {
class Image;
class SpriteRenderer;
} // namespace Engine

namespace Core {

using SpriteReference = AssetReference<Sprite>;

// Shows the sprite once it has loaded, unless the target has gone by then. The target holds it until it shows another.
Task<> LoadAsset(Ref<Image> image, SpriteReference reference);
Task<> LoadAsset(Ref<SpriteRenderer> renderer, SpriteReference reference);

/// A sprite by its atlas and its name there. Stored as the atlas's GUID, a colon and the name.
struct AssetReferenceAtlasedSprite {
    /// An atlas that the catalogue does not know is requested, by that name, from the providers of later content.
    Task<std::shared_ptr<Sprite>> LoadAsync() const;

    std::string Guid;
    std::string SubObjectName;
};

} // namespace Core

template <>
struct Engine::Codec<Core::AssetReferenceAtlasedSprite> {
    static void Read(Core::AssetReferenceAtlasedSprite& value, const JsonReader& in, FieldOptions);
    static void Write(const Core::AssetReferenceAtlasedSprite& value, JsonWriter& out, FieldOptions);
};
