/*
 * Loads ".glsl" assets as shaders that hold the file's text.
 */
#include "engine/render/Shader.h"

#include "engine/assets/Assets.h"

namespace Engine {

void Shader::AddLoader() {
    Assets::AddLoader(
        {".glsl", "", [](const AssetLocation& file) { return std::make_shared<Shader>(Assets::ReadText(file)); }});
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
    const std::string address = fmt::format("shaders/{}", name);
    // Locating the asset first turns an unknown name into null instead of an attempt to load it.
    return Assets::Locate(address) ? Assets::Load<Shader>(address) : nullptr;
}

} // namespace Engine
