#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// Named values for a shader. Reading one that is not set, or is of another kind, gives zero, white, the identity
/// or null.
class MaterialProperties {
public:
    using Value = std::variant<float, Vec4, Mat4, std::shared_ptr<Texture>>;

    /// Replaces the texture of whatever is drawn without one of its own.
    static constexpr std::string_view MainTextureName = "_MainTex";

    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color value);
    void SetMatrix(std::string_view name, const Mat4& value) { Set(name, value); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { Set(name, std::move(value)); }
    void SetMainTexture(std::shared_ptr<Texture> value) { SetTexture(MainTextureName, std::move(value)); }
    void Set(std::string_view name, Value value);
    void Clear() { _values.clear(); }

    float GetFloat(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Mat4 GetMatrix(std::string_view name) const;
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    std::shared_ptr<Texture> MainTexture() const { return GetTexture(MainTextureName); }
    const Value* Find(std::string_view name) const;
    const std::vector<std::pair<std::string, Value>>& Values() const { return _values; }

private:
    std::vector<std::pair<std::string, Value>> _values;
};

} // namespace Engine
