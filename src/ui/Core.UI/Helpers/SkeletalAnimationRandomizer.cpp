/*
 * Picks a clip, a start and a speed anew each time the component is enabled, and plays the clip on
 * the chosen track.
 */
#include "ui/Core.UI/Helpers/SkeletalAnimationRandomizer.h"

#include "engine/platform/Random.h"

namespace Core::UI {

void SkeletalAnimationRandomizer::Describe(Fields& field) {
    field("animations", _animations);
    field("track", _track);
    field("loop", _loop);
    field("startTime", _startTime);
    field("timeScale", _timeScale);
    field("skeleton", _skeleton);
}

void SkeletalAnimationRandomizer::OnEnable() {
    Skeleton* skeleton = _skeleton ? _skeleton.Get() : Owner().GetComponent<Skeleton>();
    if (!skeleton) {
        return;
    }
    Random& random = Random::Shared();
    const std::string& name = _animations.empty() ? skeleton->StartingAnimation()
                                                  : _animations[random.Range(0, static_cast<int>(_animations.size()))];
    if (name.empty()) {
        return;
    }
    // Comes before Play, so that nothing of an earlier clip's pose lingers.
    skeleton->ResetToSetupPose();
    const auto entry = skeleton->Play(_track, name, _loop);
    // Scaled by the clip's length: a range of 0.25 to 0.5 on a clip of length 4 starts between 1
    // and 2.
    entry->Time = random.Range(_startTime.x, _startTime.y) * entry->Length;
    entry->TimeScale = random.Range(_timeScale.x, _timeScale.y);
}

} // namespace Core::UI
