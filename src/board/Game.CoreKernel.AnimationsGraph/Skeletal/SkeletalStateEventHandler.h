#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/scene/WiredEvent.h"
#include "foundation/Core.Common/Common.h"

namespace Game::CoreKernel {

/// Runs the actions wired to a clip's name when a `SkeletalStateBehaviour` sets or queues it, not when it begins.
class SkeletalStateEventHandler final : public Component {
    ENGINE_TYPE(SkeletalStateEventHandler, Component)

    struct TrackCallback {
        std::string TrackName;
        WiredEvent OnStart;

        void Describe(Fields& field);
    };

    void Describe(Fields& field) override;
    void SubscribeTrack(const TrackEntry& track) const;

protected:
    void OnCreate() override;

private:
    std::vector<TrackCallback> _trackCallbacks;
    OrderedMap<std::string, WiredEvent> _trackCallbacksDictionary;
};

} // namespace Game::CoreKernel
