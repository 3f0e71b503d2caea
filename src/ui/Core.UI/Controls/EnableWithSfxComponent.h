/*
 * Ties a configurable sound to the enabling of a component, through an audio manager that may be
 * absent, in which case enabling is silent.
 */
#pragma once

#include "engine/scene/Component.h"
#include "foundation/Core.Common/Common.h"
#include "interfaces/Core.Interface.Audio/IAudioManager.h"

namespace Core::UI {

/// Plays a sound whenever it is enabled.
class EnableWithSfxComponent final : public Component {
    ENGINE_TYPE(EnableWithSfxComponent, Component)

    void Describe(Fields& field) override { field("sfx", _sfx); }
    // Being optional, the manager has to be checked in OnEnable.
    void Inject(Injector& in) override { in.Optional(_audioManager); }

protected:
    void OnEnable() override {
        if (_audioManager) {
            _audioManager->PlaySound(_sfx);
        }
    }

private:
    Audio::AudioReference _sfx;
    Ref<Audio::IAudioManager> _audioManager;
};

} // namespace Core::UI
