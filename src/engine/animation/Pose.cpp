/*
 * Keeps a slot for each animated path, property and channel, shared by the clips that animate it.
 * Sample and Blend only note numbers in the slots; Commit settles and writes them. A slot takes
 * its rest value when first sampled and gives it up once neither a clip nor a blend needs it, so a
 * value set by other code in between becomes the next rest value.
 */
#include "engine/animation/Pose.h"

#include "engine/core/Log.h"

namespace Engine {

void Pose::Sample(const Clip& clip, float time) {
    const std::vector<Slot*>& slots = SlotsOf(clip);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Slots match the clip's tracks by index, with null for a track that could not be bound.
        if (Slot* slot = slots[i]) {
            slot->Sampled = clip.Tracks[i].Evaluate(time, slot->EnsureRest());
        }
    }
}

void Pose::Blend(const Clip& clip, float seconds) {
    for (Slot* slot : SlotsOf(clip)) {
        if (slot) {
            // Starts from what the object shows now, even in the middle of another blend. A length
            // of 0 ends a running blend.
            slot->BlendFrom = slot->Read();
            slot->BlendTime = 0;
            slot->BlendLength = seconds;
        }
    }
}

void Pose::Commit(float elapsed) {
    for (auto& [key, slot] : _slots) {
        if (!slot.Rest) {
            continue;
        }
        const std::optional<float> sampled = std::exchange(slot.Sampled, std::nullopt);
        // A slot that no clip sampled heads for its rest value.
        float number = sampled.value_or(*slot.Rest);
        slot.BlendTime += elapsed;
        if (slot.BlendTime < slot.BlendLength) {
            number = Lerp(slot.BlendFrom, number, Eased(Ease::OutSine, slot.BlendTime / slot.BlendLength));
        } else if (!sampled) {
            // `number` already holds the rest value, so it is written one last time below, and
            // later commits skip the slot.
            slot.Rest.reset();
        }
        slot.Write(number);
    }
}

void Pose::Restore() {
    for (auto& [key, slot] : _slots) {
        slot.Sampled.reset();
        // With neither sample nor blend left, Commit writes each held rest value and lets go of
        // it.
        slot.BlendLength = 0;
    }
    Commit(0);
}

void Pose::Slot::Write(float number) const {
    // Writing an unchanged value would have layouts and meshes rebuilt every frame.
    if (Vec4 numbers = Value.Get(); numbers[Channel] != number) {
        numbers[Channel] = number;
        Value.Set(numbers);
    }
}

float Pose::Slot::EnsureRest() {
    if (!Rest) {
        Rest = Read();
    }
    return *Rest;
}

const std::vector<Pose::Slot*>& Pose::SlotsOf(const Clip& clip) {
    // Binding happens once for each clip address, so a missing object is logged once and not
    // looked for again. The clip must stay where it is.
    const auto [entry, isNew] = _slotsByClip.try_emplace(&clip);
    if (isNew) {
        for (const Track& track : clip.Tracks) {
            entry->second.push_back(Bind(clip, track));
        }
    }
    return entry->second;
}

Pose::Slot* Pose::Bind(const Clip& clip, const Track& track) {
    const Ref<Entity> entity = track.Path.empty() ? _root : Ref<Entity>(_root->Find(track.Path));
    const auto value = entity ? AnimatedProperties::Bind(*entity, track.Property) : std::nullopt;
    if (!value) {
        Log::Error("[Animation] '{}' of '{}' animates '{}:{}', which is not there", clip.Name, _root->Name(),
                   track.Path, track.Property);
        return nullptr;
    }
    const Slot slot{.Value = *value, .Channel = track.Channel};
    // An existing slot is kept, with its rest value and blend. The pointer is stored by SlotsOf,
    // so entries of `_slots` must not move or be erased.
    return &_slots.try_emplace({track.Path, track.Property, track.Channel}, slot).first->second;
}

} // namespace Engine
