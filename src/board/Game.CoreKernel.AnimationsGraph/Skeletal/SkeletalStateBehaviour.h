#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Skeleton.h"
#include "foundation/Core.Common/Common.h"

namespace Game::CoreKernel {

struct SkeletalTrackEntry {
    std::string Animation;
    float Delay = 0; ///< Seconds.
    bool Loop = false;
    /// Seconds of cross-fade into the first entry. Without one the skeleton is reset to its set-up pose.
    float MixDuration = 0;
    bool RandomizeStartTime = false;

    void Describe(Fields& field);
};

/// Plays a list of clips on the skeleton below an animator whenever that enters the state, and can move the animator on
/// once the last has completed.
class SkeletalStateBehaviour final : public StateBehaviour {
    ENGINE_TYPE(SkeletalStateBehaviour, StateBehaviour)

    void Describe(Fields& field) override;
    void OnStateEnter(Animator& animator, const AnimatorState& state, int layer) override;

    float TimeScale = 1;

private:
    std::shared_ptr<TrackEntry> PlayFirst(Skeleton& skeleton, const SkeletalTrackEntry& entry) const;
    void OnLastComplete();

    int _trackIndex = 0;
    std::vector<SkeletalTrackEntry> _tracks;
    std::string _onCompleteTrigger;
    Ref<Animator> _animator;
};

} // namespace Game::CoreKernel
