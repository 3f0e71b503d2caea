/*
 * Each frame Advance moves the current entry of a lane on in time, lets a waiting one take its
 * place, samples the clip that is now current and commits the pose. Play and Queue put entries in
 * line and leave the tree alone until the next Advance. The entries are shared with the caller,
 * who can still set mix, delay or speed before they start.
 */
#include "engine/animation/Skeleton.h"

#include "engine/fields/Fields.h"
#include "engine/tasks/FrameLoop.h"

namespace Engine {

struct Skeleton::ClipsCodec {
    static void Read(std::shared_ptr<const Clips>& result, const JsonReader& in, FieldOptions) {
        auto clips = std::make_shared<Clips>();
        in.ForEachMember([&](std::string_view name, const JsonReader& members) {
            Clip& clip = (*clips)[std::string(name)];
            // Entries carry this name and look their clip up by it again every frame, so it must
            // equal the map's key.
            clip.Name = name;
            members.ForEachMember([&](std::string_view key, const JsonReader& value) {
                if (!clip.ReadMember(key, value)) {
                    value.Fail("Unknown key");
                }
            });
        });
        result = std::move(clips);
    }
};

void Skeleton::Describe(Fields& field) {
    field.With<ClipsCodec>("clips", _clips);
    field("start", _start);
    Super::Describe(field);
}

std::shared_ptr<TrackEntry> Skeleton::Play(int track, std::string_view name, bool loop) {
    const auto entry = Queue(track, name, loop);
    // Drops whatever was queued but leaves Current in place, so that StartNext can blend out of
    // it.
    _lanes[track].Waiting = {entry};
    _lanes[track].MayGiveWay = true;
    return entry;
}

std::shared_ptr<TrackEntry> Skeleton::Queue(int track, std::string_view name, bool loop, float delay) {
    const Clip& clip = ClipNamed(name);
    return _lanes[track].Waiting.emplace_back(
        std::make_shared<TrackEntry>(TrackEntry{clip.Name, clip.Length, loop, delay}));
}

void Skeleton::ClearTracks() {
    _lanes.clear();
}

void Skeleton::ResetToSetupPose() {
    GetPose().Restore();
}

void Skeleton::Advance(float seconds) {
    std::vector<std::shared_ptr<TrackEntry>> completed;
    // The map runs through the tracks in ascending order, so a higher one is sampled later and
    // wins.
    for (auto& [track, lane] : _lanes) {
        if (lane.Current && Run(lane, seconds)) {
            completed.push_back(lane.Current);
        }
        StartNext(lane, seconds);
        if (const auto& entry = lane.Current) {
            const bool wraps = entry->Loop && entry->Length > 0;
            GetPose().Sample(ClipNamed(entry->Name), wraps ? std::fmod(entry->Time, entry->Length) : entry->Time);
        }
    }
    GetPose().Commit(seconds);
    // Told last and from a separate list, since a handler may play or clear tracks and so change
    // _lanes.
    for (const auto& entry : completed) {
        entry->Completed.EmitGuarded(*entry);
    }
}

void Skeleton::OnEnable() {
    _frames = FrameLoop::On(Phase::Animation).Connect(this, [this] { Advance(Time::Delta()); });
    if (!_start.empty() && _lanes.empty()) {
        Play(0, _start, ClipNamed(_start).Loop);
    }
}

void Skeleton::OnDisable() {
    FrameLoop::On(Phase::Animation).Disconnect(_frames);
}

const Clip& Skeleton::ClipNamed(std::string_view name) const {
    const auto found = _clips->find(name);
    if (found == _clips->end()) {
        throw ArgumentError("'{}' has no animation '{}'", Owner().Name(), name);
    }
    return found->second;
}

Pose& Skeleton::GetPose() {
    return _pose ? *_pose : _pose.emplace(Owner());
}

bool Skeleton::Run(Lane& lane, float seconds) {
    TrackEntry& entry = *lane.Current;
    const float before = std::exchange(entry.Time, entry.Time + seconds * entry.TimeScale);
    // A loop of 2 seconds that goes from 1.9 to 2.1 passes an end, as the floor goes from 0 to 1.
    // Anything else ends once, which HasEnded remembers.
    const bool reachedEnd = entry.Loop && entry.Length > 0
                                ? std::floor(entry.Time / entry.Length) > std::floor(before / entry.Length)
                                : entry.Time >= entry.Length && !std::exchange(lane.HasEnded, true);
    // A loop with nothing waiting stays closed, so that an entry queued later waits for its next
    // end. A clip that has ended stays open to a later one.
    lane.MayGiveWay |= reachedEnd && !(entry.Loop && lane.Waiting.empty());
    return reachedEnd;
}

void Skeleton::StartNext(Lane& lane, float seconds) {
    if (lane.Waiting.empty() || !lane.MayGiveWay) {
        return;
    }
    const auto next = lane.Waiting.front();
    // Counts down only once the lane may give way: a delay of 0.5 in steps of 0.2 is over at the
    // third step.
    next->Delay -= seconds;
    if (next->Delay > 0) {
        return;
    }
    // The old clip blends too, so that values which the new one does not drive ease back to rest.
    if (lane.Current) {
        GetPose().Blend(ClipNamed(lane.Current->Name), next->MixDuration);
    }
    GetPose().Blend(ClipNamed(next->Name), next->MixDuration);
    lane.Waiting.pop_front();
    lane.Current = next;
    lane.MayGiveWay = lane.HasEnded = false;
}

} // namespace Engine
