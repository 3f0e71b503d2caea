#pragma once

#include "engine/core/Object.h"

namespace Engine {

class Container;
class TypeRegistry;

/// Brings a module into the game. The project's installers are listed in the composition root; a scene's own are
/// listed, with their settings, in its `SceneContext`.
class Installer : public Object {
    ENGINE_TYPE(Installer, Object)

    /// Runs for all of the project's installers before any of them installs, and before any asset is loaded.
    virtual void RegisterTypes(TypeRegistry&) {}
    virtual void Install(Container&) {}
};

/// Bound in the project container, it binds into the container of every scene, ahead of the scene's own installers.
class ISceneInstaller {
public:
    virtual ~ISceneInstaller() = default;
    virtual void InstallScene(Container& container) = 0;
};

} // namespace Engine
