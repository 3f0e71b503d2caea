#pragma once

#include "engine/animation/Pose.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <deque>

namespace Engine {

/// One play of a clip on a skeleton's track.
struct TrackEntry {
    const std::string Name;
    const float Length; ///< Seconds.
    bool Loop = false;
    /// Seconds before it starts: from now, or for a queued one from the end of the one before.
    float Delay = 0;
    float MixDuration = 0;
    float TimeScale = 1;
    float Time = 0;
    /// At the clip's end; for a loop, at every end.
    Signal<const TrackEntry&> Completed;
};

/// Plays clips by name on its entity's tree, in the world or on a canvas. A higher track wins over a lower one, and a
/// clip that has ended holds its last frame. In a template:
///
///     "clips"   {"tap": a clip, ...}; see Clip.h
///     "start"   the clip that plays on track 0 from the beginning, looping if it says "loop"
class Skeleton final : public Component {
    ENGINE_TYPE(Skeleton, Component)

    using Clips = std::map<std::string, Clip, std::less<>>;

    void Describe(Fields& field) override;

    const std::string& StartingAnimation() const { return _start; }

    /// Replaces what plays or waits on the track. An unknown name throws.
    std::shared_ptr<TrackEntry> Play(int track, std::string_view name, bool loop);
    /// Follows what plays or waits on the track; a loop gives way at its next end.
    std::shared_ptr<TrackEntry> Queue(int track, std::string_view name, bool loop, float Delay = 0);
    void ClearTracks();
    /// Puts the tree back as its template has it.
    void ResetToSetupPose();

    /// The frame loop does this, in game time.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Lane {
        std::shared_ptr<TrackEntry> Current;
        std::deque<std::shared_ptr<TrackEntry>> Waiting;
        bool MayGiveWay = true;
        bool HasEnded = false;
    };

    struct ClipsCodec;

    const Clip& ClipNamed(std::string_view name) const;
    Pose& GetPose();
    /// True when the current entry has reached an end.
    static bool Run(Lane& lane, float seconds);
    void StartNext(Lane& lane, float seconds);

    std::shared_ptr<const Clips> _clips = std::make_shared<Clips>();
    std::string _start;

    std::map<int, Lane> _lanes;
    std::optional<Pose> _pose;
    ConnectionId _frames = 0;
};

} // namespace Engine
