#pragma once

#include "economy/Core.Items/Transaction.h"
#include "engine/animation/Animator.h"
#include "interfaces/Core.Interface.Audio/IAudioManager.h"
#include "interfaces/Core.Interface.Haptic/IHapticManager.h"

namespace Core::Fly {

/// Makes an element of the screen react when flying items land on it: the animator's trigger "React", a sound and a
/// pulse for each icon, and the trigger "Complete" a frame after the first.
class FlyReactionBase : public Component, public IEventListener {
    ENGINE_TYPE(FlyReactionBase, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

    bool IsListenerActive() const override {
        return !IsDestroyed() && (_listenAlways || Owner().IsActiveInHierarchy());
    }
    bool IsListenerKilled() const override { return IsDestroyed(); }

protected:
    /// Asked about gains only.
    virtual bool CanReact(const Items::Pack& pack) const = 0;

    /// Makes this the place where the items fly to.
    void RegisterAnchors(const std::vector<Items::ItemReference>& items);
    void UnregisterAnchors();
    void OnDestroy() override { UnregisterAnchors(); }

private:
    void OnTransaction(const Items::TransactionEvent& event);
    Task<> ObserveAnimations(std::shared_ptr<Items::TransactionContext> context, Items::ItemReference item);
    Task<> ObserveAnimation(Task<> flight);
    bool IsReactActiveOrIncoming() const;

    Ref<Animator> _animator;
    Audio::AudioReference _reactSfx;
    bool _listenAlways = false;
    bool _doNotInterrupt = false;

    Ref<Audio::IAudioManager> _audioManager;
    Ref<Haptic::IHapticManager> _hapticManager;
    OrderedMap<Items::ItemReference, std::string> _anchors;
};

} // namespace Core::Fly
