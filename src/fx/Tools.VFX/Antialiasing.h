#pragma once

#include "engine/core/Enums.h"
#include "engine/render/Camera.h"

namespace Tools::VFX::Runtime::PostFX {

/// Smooths the edges of what the camera on its entity draws. The sample count is shared by all cameras, so the last
/// component to apply its mode decides it. The component is enabled only while it has a full-screen pass to run.
class Antialiasing final : public Engine::Component, public Engine::IImageEffect {
    ENGINE_TYPE(Antialiasing, Engine::Component)

    enum class Algorithm { None, FXAA, MSAAx2, MSAAx4, MSAAx8 };
    BOOST_DESCRIBE_NESTED_ENUM(Algorithm, None, FXAA, MSAAx2, MSAAx4, MSAAx8)

    static constexpr int DefaultMSAA = 0;

    void Describe(Engine::Fields& field) override;
    const Engine::Material* ImageMaterial() override;

    Algorithm Mode() const { return _mode; }
    void SetMode(Algorithm mode);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Setup();
    void SetMultisampling(int samples);
    void InitializeFxaa();
    void ReleaseFxaa();

    Algorithm _mode = Algorithm::None;
    bool _fxaaInitialized = false;
    std::shared_ptr<Engine::Material> _fxaaMaterial;
};

} // namespace Tools::VFX::Runtime::PostFX
