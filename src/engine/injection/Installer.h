#pragma once

#include "engine/core/Object.h"

#include <typeindex>
#include <vector>

namespace Engine {

class Container;
class TypeRegistry;

/// The class of an installer, as another names it.
struct InstallerClass {
    template <class T>
    static InstallerClass Of() {
        return {typeid(T), LabelOf<T>()};
    }

    std::type_index Type;
    std::string_view Label;
};

/// Brings a module into the game. The project's installers are listed in the composition root; a scene's own are
/// listed, with their settings, in its `SceneContext`.
class Installer : public Object {
    ENGINE_TYPE(Installer, Object)

    /// Runs for all of the project's installers before any of them installs, and before any asset is loaded.
    virtual void RegisterTypes(TypeRegistry&) {}
    virtual void Install(Container&) {}
    /// The installers whose services need this one's to come first, in their binding order. A list that puts one of
    /// them earlier fails at the start, naming this one. Say `ENGINE_TYPE` in an installer that has any.
    virtual std::vector<InstallerClass> Precedes() const { return {}; }
};

/// Bound in the project container, it binds into the container of every scene, ahead of the scene's own installers.
class ISceneInstaller {
public:
    virtual ~ISceneInstaller() = default;
    virtual void InstallScene(Container& container) = 0;
};

} // namespace Engine
