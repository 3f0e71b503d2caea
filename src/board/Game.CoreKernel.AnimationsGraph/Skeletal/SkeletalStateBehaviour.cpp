/*
 * On entering a state, plays the first entry on the skeleton below the animator and queues the
 * others behind it on the same track index. Each track is adjusted after it is created and then
 * shown to the event handlers. If a trigger is named, the completion of the last track sets it on
 * the animator remembered from the entry.
 */
#include "board/Game.CoreKernel.AnimationsGraph/Skeletal/SkeletalStateBehaviour.h"

#include "board/Game.CoreKernel.AnimationsGraph/Skeletal/SkeletalStateEventHandler.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Random.h"

namespace Game::CoreKernel {

void SkeletalTrackEntry::Describe(Fields& field) {
    field("Animation", Animation);
    field("Delay", Delay);
    field("Loop", Loop);
    field("MixDuration", MixDuration);
    field("RandomizeStartTime", RandomizeStartTime);
}

void SkeletalStateBehaviour::Describe(Fields& field) {
    field("_trackIndex", _trackIndex);
    field("_tracks", _tracks);
    field("TimeScale", TimeScale);
    field("_onCompleteTrigger", _onCompleteTrigger);
}

void SkeletalStateBehaviour::OnStateEnter(Animator& animator, const AnimatorState&, int) {
    Skeleton& skeleton = Require(animator.Owner().GetComponentInChildren<Skeleton>(Search::IncludeInactive));
    const auto handlers = animator.Owner().GetComponentsInChildren<SkeletalStateEventHandler>(Search::IncludeInactive);
    for (const SkeletalTrackEntry& entry : _tracks) {
        // Compared by address, so a clip that is listed twice is still told apart by its place. A
        // single entry is both first and last.
        const auto track = &entry == &_tracks.front()
                               ? PlayFirst(skeleton, entry)
                               : skeleton.Queue(_trackIndex, entry.Animation, entry.Loop, entry.Delay);
        track->TimeScale = TimeScale;
        if (entry.RandomizeStartTime) {
            track->Time = Random::Shared().Value() * track->Length;
        }
        if (&entry == &_tracks.back() && !_onCompleteTrigger.empty()) {
            // `OnLastComplete` gets no arguments, so the animator has to be kept here for it.
            _animator = animator;
            track->Completed.Connect(this, &SkeletalStateBehaviour::OnLastComplete);
        }
        for (const auto& handler : handlers) {
            // Comes last, because a handler may run its actions within this call, and by then the
            // time scale and start time are set.
            handler->SubscribeTrack(*track);
        }
    }
}

std::shared_ptr<TrackEntry> SkeletalStateBehaviour::PlayFirst(Skeleton& skeleton,
                                                              const SkeletalTrackEntry& entry) const {
    auto track = skeleton.Play(_trackIndex, entry.Animation, entry.Loop);
    // `Queue` takes the delay as an argument, `Play` does not, so it is set afterwards.
    track->Delay = entry.Delay;
    if (entry.MixDuration > 0) {
        track->MixDuration = entry.MixDuration;
    } else {
        skeleton.ResetToSetupPose();
    }
    return track;
}

void SkeletalStateBehaviour::OnLastComplete() {
    _animator->SetTrigger(_onCompleteTrigger);
}

} // namespace Game::CoreKernel
