#pragma once

#include "engine/text/TextBlock.h"
#include "engine/tween/Tween.h"
#include "interfaces/Core.Interface.Audio/IAudioManager.h"
#include "ui/Core.Localization/LocalizationModule.h"

namespace Core::UI {

/// A number that counts up or down to its new value. It writes to the label, by default the one beside it, or else
/// into the parameter of a localised label.
class BurstAnimator final : public Component {
    ENGINE_TYPE(BurstAnimator, Component)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;

    /// From the number that is shown; at once for a duration of 0. Counting up plays the sound.
    void Animate(int value, float duration);
    /// Leaves the number where it is.
    void Stop();
    /// Where the next count starts. The label does not change.
    void SetCurrent(int value) { _current = value; }
    /// Seconds left of the running count.
    float Remains() const;

private:
    void Show(int value);

    bool _useNumberGroups = false;
    Ref<TextBlock> _text;
    Ref<Localization::LocalizationModule> _localizationModule;
    Audio::AudioReference _sfx;
    int _current = 0;
    Tween _tweener;
    double _endTime = 0;
    Ref<Audio::IAudioManager> _audioManager;
};

} // namespace Core::UI
