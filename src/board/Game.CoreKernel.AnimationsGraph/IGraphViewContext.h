#pragma once

#include "board/Game.CoreKernel.AnimationsGraph/GraphObjectView.h"

namespace Core::Audio {
class IAudioManager;
} // namespace Core::Audio

namespace Core::Effects {
class IEffectsManager;
} // namespace Core::Effects

namespace Core::Haptic {
class IHapticManager;
} // namespace Core::Haptic

namespace Game::CoreKernel {

class AnimationGraphController;

/// What a running animation may use of the board.
class IGraphViewContext {
public:
    virtual ~IGraphViewContext() = default;

    /// Animations run as its routines, so they stop with the level.
    virtual Component& LevelBehaviour() const = 0;
    virtual AnimationGraphController& Animations() const = 0;
    virtual EventDispatcher& Dispatcher() const = 0;
    virtual Core::Haptic::IHapticManager& HapticManager() const = 0;
    virtual Core::Audio::IAudioManager& AudioManager() const = 0;
    virtual Core::Effects::IEffectsManager& EffectsManager() const = 0;

    /// Null when no view shows the model; none is made.
    virtual GraphObjectView* FindView(const IGraphModel& model) const = 0;
    /// Null for a kind of model that has no view.
    virtual GraphObjectView* CreateView(IGraphModel& model) = 0;
    virtual void RemoveView(const IGraphModel& model) = 0;

    /// Null also when the view is no `T`, which may be an interface.
    template <class T = GraphObjectView>
    T* TryGetView(const IGraphModel& model) const {
        return dynamic_cast<T*>(FindView(model));
    }

    /// A component that the board holds for its animations, or null.
    template <class T>
    T* TryGetComponent() const {
        return dynamic_cast<T*>(FindComponent(&Is<T>));
    }

private:
    virtual Component* FindComponent(bool (*)(const Object&)) const { return nullptr; }
};

} // namespace Game::CoreKernel
