#pragma once

#include "engine/animation/AnimatedProperties.h"
#include "engine/animation/Clip.h"

#include <map>

namespace Engine {

/// Carries clips over to a tree of objects. Each frame: `Sample` every playing clip, the strongest last, then `Commit`.
/// A value that no clip drives any more goes back to where it rested, and is left alone from then on.
/// Clips must outlive the pose.
class Pose {
public:
    explicit Pose(Ref<Entity> root) : _root(std::move(root)) {}

    void Sample(const Clip& clip, float time);

    /// Logs the tracks of `clip` that name nothing now, and not only when it first plays.
    void Prepare(const Clip& clip) { SlotsOf(clip); }

    /// For `seconds`, the values of `clip` move smoothly from where they are now to where they belong.
    void Blend(const Clip& clip, float seconds);

    void Commit(float elapsed);

    /// Puts every value back at once.
    void Restore();

private:
    struct Slot {
        AnimatedValue Value;
        int Channel = 0;
        std::optional<float> Rest; ///< Set for as long as the value is driven.
        std::optional<float> Sampled;
        float BlendFrom = 0;
        float BlendTime = 0;
        float BlendLength = 0;

        float Read() const { return Value.Get()[Channel]; }
        void Write(float number) const;
        float EnsureRest();
    };

    /// One for each track; null where the track names nothing.
    const std::vector<Slot*>& SlotsOf(const Clip& clip);
    Slot* Bind(const Clip& clip, const Track& track);

    Ref<Entity> _root;
    std::map<std::tuple<std::string, std::string, int>, Slot> _slots;
    std::map<const Clip*, std::vector<Slot*>> _slotsByClip;
};

} // namespace Engine
