#include "engine/tween/Timeline.h"

#include <limits>

namespace Engine {

void Timeline::Seek(float time, const bool& active) {
    const bool atEnd = time >= Length();
    // An ease over a sequence can carry a part to its end and back again, so a completed part may still have to move.
    if (!active || HasLostTarget() || (showsEnd && atEnd) || (!started && time < delay)) {
        return;
    }
    started = true;
    showsEnd = atEnd;
    const float fraction = atEnd ? 1 : time <= delay ? 0 : (time - delay) / duration;
    const float progress = ease ? ease(fraction) : fraction;

    if (step) {
        step(progress);
    }
    for (const Part& part : std::vector(parts)) {
        part.timeline->Seek(atEnd ? std::numeric_limits<float>::infinity() : progress * duration - part.start, active);
    }
    if (atEnd && active && !std::exchange(completed, true) && onComplete && !HasLostTarget()) {
        onComplete();
    }
}

} // namespace Engine
