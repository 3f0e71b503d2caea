#pragma once

#include "engine/assets/Asset.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// A ".glsl" file that defines `vec4 Shade()`, the premultiplied colour of a fragment. It can read `uv`, `color`
/// (premultiplied), `channel0` to `channel3`, `_MainTex`, `_MainTexSize`, `_ScreenSize` and `_Time`. The uniforms
/// that it declares take the material's properties of the same names, and the material's keywords are defined as
/// macros.
class Shader final : public Asset {
    ENGINE_TYPE(Shader, Asset)

    explicit Shader(std::string source) : _source(std::move(source)) {}

    static void AddLoader();
    /// The asset `shaders/<name>`, or null when there is none.
    static std::shared_ptr<Shader> Find(std::string_view name);

    const std::string& Source() const { return _source; }

private:
    std::string _source;
};

} // namespace Engine
