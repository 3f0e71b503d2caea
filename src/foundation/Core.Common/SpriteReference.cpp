/*
 * Fetches sprites without blocking and hands them to whatever displays them. Both LoadAsset
 * overloads run one coroutine template that awaits the reference, then sets the sprite on the
 * target. A sprite inside an atlas takes a second path: the atlas is awaited first, and the
 * sprite's address is then built from the atlas's own. The codec turns such a reference into one
 * string and back.
 */
#include "foundation/Core.Common/SpriteReference.h"

#include "engine/canvas/Image.h"
#include "engine/render/Atlas.h"
#include "engine/render/SpriteRenderer.h"

namespace Core {
namespace {

// Parameters are taken by value so that the coroutine's frame owns them across the wait.
template <class Target>
Task<> Show(Ref<Target> target, SpriteReference reference) {
    auto sprite = co_await reference.LoadAsync();
    if (target) {
        target->SetSprite(std::move(sprite));
    }
}

Task<std::shared_ptr<Sprite>> LoadFromAtlas(AssetReferenceAtlasedSprite reference) {
    std::shared_ptr<Atlas> atlas;
    if (Assets::Locate(reference.Guid)) {
        atlas = co_await Assets::LoadAsync<Atlas>(reference.Guid);
    } else {
        const auto supplied = [&] {
            const CompletionSource<std::shared_ptr<Atlas>> source;
            // The callback keeps its own copy of the source, since the local one ends with this
            // lambda, perhaps before any answer comes.
            Atlas::Requested().Emit(reference.Guid, [source](auto result) { source.TrySetResult(std::move(result)); });
            return source.GetTask();
        }();
        atlas = co_await supplied;
    }
    // An atlas at "ui/icons" and the name "coin" give "ui/icons/coin".
    co_return Assets::Load<Sprite>(Require(atlas).Address() + "/" + reference.SubObjectName);
}

} // namespace

Task<> LoadAsset(Ref<Image> image, SpriteReference reference) {
    return Show(std::move(image), std::move(reference));
}

Task<> LoadAsset(Ref<SpriteRenderer> renderer, SpriteReference reference) {
    return Show(std::move(renderer), std::move(reference));
}

Task<std::shared_ptr<Sprite>> AssetReferenceAtlasedSprite::LoadAsync() const {
    return LoadFromAtlas(*this);
}

} // namespace Core

namespace Engine {

void Codec<Core::AssetReferenceAtlasedSprite>::Read(Core::AssetReferenceAtlasedSprite& value, const JsonReader& in,
                                                    FieldOptions) {
    const auto pieces = Split(in.String(), ':');
    // Cleared first, so text without exactly one colon leaves an empty reference and a logged
    // error.
    value = {};
    if (pieces.size() == 2) {
        value = {pieces[0], pieces[1]};
    } else {
        Log::Error("Error during parsing AssetReferenceAtlasedSprite");
    }
}

void Codec<Core::AssetReferenceAtlasedSprite>::Write(const Core::AssetReferenceAtlasedSprite& value, JsonWriter& out,
                                                     FieldOptions) {
    out.String(value.Guid + ":" + value.SubObjectName);
}

} // namespace Engine
