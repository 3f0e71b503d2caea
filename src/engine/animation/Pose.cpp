#include "engine/animation/Pose.h"

#include "engine/core/Log.h"

namespace Engine {

void Pose::Sample(const Clip& clip, float time) {
    const std::vector<Slot*>& slots = SlotsOf(clip);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (Slot* slot = slots[i]) {
            slot->sampled = clip.tracks[i].Evaluate(time, slot->Rest());
        }
    }
}

void Pose::Blend(const Clip& clip, float seconds) {
    for (Slot* slot : SlotsOf(clip)) {
        if (slot) {
            slot->blendFrom = slot->Read();
            slot->blendTime = 0;
            slot->blendLength = seconds;
        }
    }
}

void Pose::Commit(float elapsed) {
    for (auto& [key, slot] : _slots) {
        if (!slot.rest) {
            continue;
        }
        const std::optional<float> sampled = std::exchange(slot.sampled, std::nullopt);
        float number = sampled.value_or(*slot.rest);
        slot.blendTime += elapsed;
        if (slot.blendTime < slot.blendLength) {
            number = Lerp(slot.blendFrom, number, Eased(Ease::OutSine, slot.blendTime / slot.blendLength));
        } else if (!sampled) {
            slot.rest.reset();
        }
        slot.Write(number);
    }
}

void Pose::Restore() {
    for (auto& [key, slot] : _slots) {
        slot.sampled.reset();
        slot.blendLength = 0;
    }
    Commit(0);
}

void Pose::Slot::Write(float number) const {
    // Writing an unchanged value would have layouts and meshes rebuilt every frame.
    if (Vec4 numbers = value.get(); numbers[channel] != number) {
        numbers[channel] = number;
        value.set(numbers);
    }
}

float Pose::Slot::Rest() {
    if (!rest) {
        rest = Read();
    }
    return *rest;
}

const std::vector<Pose::Slot*>& Pose::SlotsOf(const Clip& clip) {
    const auto [entry, isNew] = _slotsByClip.try_emplace(&clip);
    if (isNew) {
        for (const Track& track : clip.tracks) {
            entry->second.push_back(Bind(clip, track));
        }
    }
    return entry->second;
}

Pose::Slot* Pose::Bind(const Clip& clip, const Track& track) {
    const Ref<Entity> entity = track.path.empty() ? _root : Ref<Entity>(_root->Find(track.path));
    const auto value = entity ? AnimatedProperties::Bind(*entity, track.property) : std::nullopt;
    if (!value) {
        Log::Error("[Animation] '{}' of '{}' animates '{}:{}', which is not there", clip.name, _root->Name(),
                   track.path, track.property);
        return nullptr;
    }
    const Slot slot{.value = *value, .channel = track.channel};
    return &_slots.try_emplace({track.path, track.property, track.channel}, slot).first->second;
}

} // namespace Engine
