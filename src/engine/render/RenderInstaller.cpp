/*
 * Registers the rendering types and the loaders for atlases and shaders, and defines the sorting
 * layers from an optional settings asset.
 */
#include "engine/render/RenderInstaller.h"

#include "engine/animation/AnimatedProperties.h"
#include "engine/assets/Assets.h"
#include "engine/fields/Fields.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine {
namespace {

constexpr std::string_view SettingsAddress = "settings/Rendering";

// Exists only to carry the list of layer names from the asset to `SortingLayers::Define`.
class RenderSettings final : public Asset {
    ENGINE_TYPE(RenderSettings, Asset)

    void Describe(Fields& field) override { field("sortingLayers", Layers); }

    std::vector<std::string> Layers;
};

} // namespace

void RenderInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<Camera, Material, MeshRenderer, RenderSettings, SortingGroup, SpriteMask, SpriteRenderer>();
    AnimatedProperties::AddColor<SpriteRenderer>();
    Atlas::AddLoader();
    Shader::AddLoader();
}

void RenderInstaller::Install(Container&) {
    // Looking the asset up first makes it optional: without it nothing is loaded, and the layers
    // stay as they already were.
    if (Assets::Locate(SettingsAddress)) {
        SortingLayers::Define(Assets::Load<RenderSettings>(SettingsAddress)->Layers);
    }
}

} // namespace Engine
