#include "engine/animation/Skeleton.h"

#include "engine/fields/Fields.h"
#include "engine/tasks/FrameLoop.h"

namespace Engine {

struct Skeleton::ClipsCodec {
    static void Read(std::shared_ptr<const Clips>& result, const JsonReader& in, FieldOptions) {
        auto clips = std::make_shared<Clips>();
        in.ForEachMember([&](std::string_view name, const JsonReader& members) {
            Clip& clip = (*clips)[std::string(name)];
            clip.name = name;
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
    _lanes[track].waiting = {entry};
    _lanes[track].mayGiveWay = true;
    return entry;
}

std::shared_ptr<TrackEntry> Skeleton::Queue(int track, std::string_view name, bool loop, float delay) {
    const Clip& clip = ClipNamed(name);
    return _lanes[track].waiting.emplace_back(
        std::make_shared<TrackEntry>(TrackEntry{clip.name, clip.length, loop, delay}));
}

void Skeleton::ClearTracks() {
    _lanes.clear();
}

void Skeleton::ResetToSetupPose() {
    GetPose().Restore();
}

void Skeleton::Advance(float seconds) {
    std::vector<std::shared_ptr<TrackEntry>> completed;
    for (auto& [track, lane] : _lanes) {
        if (lane.current && Run(lane, seconds)) {
            completed.push_back(lane.current);
        }
        StartNext(lane, seconds);
        if (const auto& entry = lane.current) {
            const bool wraps = entry->loop && entry->length > 0;
            GetPose().Sample(ClipNamed(entry->name), wraps ? std::fmod(entry->time, entry->length) : entry->time);
        }
    }
    GetPose().Commit(seconds);
    for (const auto& entry : completed) {
        entry->completed.EmitGuarded(*entry);
    }
}

void Skeleton::OnEnable() {
    _frames = FrameLoop::On(Phase::Animation).Connect(this, [this] { Advance(Time::Delta()); });
    if (!_start.empty() && _lanes.empty()) {
        Play(0, _start, ClipNamed(_start).loop);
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
    TrackEntry& entry = *lane.current;
    const float before = std::exchange(entry.time, entry.time + seconds * entry.timeScale);
    const bool reachedEnd = entry.loop && entry.length > 0
                                ? std::floor(entry.time / entry.length) > std::floor(before / entry.length)
                                : entry.time >= entry.length && !std::exchange(lane.hasEnded, true);
    lane.mayGiveWay |= reachedEnd && !(entry.loop && lane.waiting.empty());
    return reachedEnd;
}

void Skeleton::StartNext(Lane& lane, float seconds) {
    if (lane.waiting.empty() || !lane.mayGiveWay) {
        return;
    }
    const auto next = lane.waiting.front();
    next->delay -= seconds;
    if (next->delay > 0) {
        return;
    }
    if (lane.current) {
        GetPose().Blend(ClipNamed(lane.current->name), next->mixDuration);
    }
    GetPose().Blend(ClipNamed(next->name), next->mixDuration);
    lane.waiting.pop_front();
    lane.current = next;
    lane.mayGiveWay = lane.hasEnded = false;
}

} // namespace Engine
