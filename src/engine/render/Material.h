#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Enums.h"
#include "engine/render/MaterialProperties.h"
#include "engine/render/Shader.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class BlendMode { Normal, Additive };
BOOST_DESCRIBE_ENUM(BlendMode, Normal, Additive)

/// A shader with its properties. Without a shader it draws texture times colour times its "_Color", and batches with
/// everything else whatever its blend mode; with one it costs a draw call.
///
///     { "__type": "Material", "shader": "shaders/Glow", "blend": "Additive", "keywords": ["PULSE"],
///       "properties": { "_Radius": 0.5, "_Center": [0.5, 0.5], "_Color": "#FFB627" } }
class Material final : public Asset, public MaterialProperties {
    ENGINE_TYPE(Material, Asset)

    explicit Material(std::shared_ptr<Shader> shader = nullptr) : _shader(std::move(shader)) {}

    void Describe(Fields& field) override;
    std::shared_ptr<Material> Clone() const;

    const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    BlendMode Blend() const { return _blend; }
    void SetBlend(BlendMode blend) { _blend = blend; }

    /// Whether it stands in for many objects that each bring properties of their own, rather than for one batch.
    bool Instanced() const { return _instanced; }
    void SetInstanced(bool instanced) { _instanced = instanced; }

    const std::vector<std::string>& Keywords() const { return _keywords; }
    bool HasKeyword(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool enabled);

private:
    std::shared_ptr<Shader> _shader;
    BlendMode _blend = BlendMode::Normal;
    bool _instanced = false;
    std::vector<std::string> _keywords;
};

} // namespace Engine
