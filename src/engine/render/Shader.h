#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// GLSL ES 3.00 source that defines `vec4 Shade()`, the premultiplied colour of a fragment. It can read `uv`, `color`
/// (premultiplied), `channel0` to `channel3`, `_MainTex`, `_MainTexSize`, `_ScreenSize` and `_Time`. The uniforms
/// that it declares take the material's properties of the same names, and the material's keywords are defined as
/// macros.
class Shader final : public Object {
    ENGINE_TYPE(Shader, Object)

    Shader(std::string name, std::string source) : _name(std::move(name)), _source(std::move(source)) {}

    /// The asset `shaders/<name>`, or null when there is none.
    static std::shared_ptr<Shader> Find(std::string_view name);

    const std::string& Name() const { return _name; }
    const std::string& Source() const { return _source; }

private:
    std::string _name;
    std::string _source;
};

} // namespace Engine
