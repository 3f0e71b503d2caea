/*
 * Turns the chosen mode into either a multisample count or a material for a full-screen FXAA pass.
 * `Setup` runs on creation and on each `SetMode`: it builds or drops the material first, then sets
 * the count. `ImageMaterial` hands the material out, and gives null in the other modes.
 */
#include "fx/Tools.VFX/Antialiasing.h"

#include "engine/fields/Fields.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Entity.h"

namespace Tools::VFX::Runtime::PostFX {

using namespace Engine;

namespace {

constexpr std::string_view FxaaShader = "Hidden/VFXTools/VfxFXAA";

} // namespace

void Antialiasing::Describe(Fields& field) {
    field("_mode", _mode);
    Super::Describe(field);
}

const Material* Antialiasing::ImageMaterial() {
    if (_mode != Algorithm::FXAA) {
        return nullptr;
    }
    InitializeFxaa();
    return _fxaaMaterial.get();
}

void Antialiasing::SetMode(Algorithm mode) {
    _mode = mode;
    Setup();
}

void Antialiasing::OnCreate() {
    Setup();
}

void Antialiasing::OnDestroy() {
    ReleaseFxaa();
    Rendering::Current().SetMultisampleCount(DefaultMSAA);
}

void Antialiasing::Setup() {
    if (_mode == Algorithm::FXAA) {
        InitializeFxaa();
    } else {
        ReleaseFxaa();
    }
    switch (_mode) {
    case Algorithm::None:
    case Algorithm::FXAA: SetMultisampling(DefaultMSAA); break;
    case Algorithm::MSAAx2: SetMultisampling(2); break;
    case Algorithm::MSAAx4: SetMultisampling(4); break;
    case Algorithm::MSAAx8: SetMultisampling(8); break;
    default: Rendering::Current().SetMultisampleCount(DefaultMSAA);
    }
}

void Antialiasing::SetMultisampling(int samples) {
    Rendering::Current().SetMultisampleCount(samples);
    // On for 2, 4 and 8 samples, off for the default of 0. The entity must have a camera.
    Require(Owner().GetComponent<Camera>()).SetAllowMultisampling(samples != DefaultMSAA);
}

void Antialiasing::InitializeFxaa() {
    // Set even when the shader is then not found, so the search is not repeated until
    // `ReleaseFxaa` clears the flag.
    if (std::exchange(_fxaaInitialized, true)) {
        return;
    }
    if (std::shared_ptr<Shader> shader = Shader::Find(FxaaShader)) {
        _fxaaMaterial = std::make_shared<Material>(std::move(shader));
    }
    SetEnabled(_fxaaMaterial != nullptr);
}

void Antialiasing::ReleaseFxaa() {
    _fxaaInitialized = false;
    _fxaaMaterial.reset();
    SetEnabled(false);
}

} // namespace Tools::VFX::Runtime::PostFX
