#pragma once

#include "engine/scene/Component.h"
#include "foundation/Core.Common/AssetReference.h"

namespace Core {

/// Sits in the first scene, and replaces it by the start scene.
class Launcher final : public Component {
    ENGINE_TYPE(Launcher, Component)

    void Describe(Fields& field) override { field("_bootstrapper", _bootstrapper); }

private:
    void OnStart() override { Launch().Forget(); }
    Task<> Launch();

    TemplateReference _bootstrapper;
};

/// Opens the first scene once the project's services are in place.
class LauncherInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Core
