#include "engine/tween/Timeline.h"

#include <limits>

namespace Engine {

void Timeline::Seek(float time, const bool& active) {
    const bool atEnd = time >= Length();
    // An ease over a sequence can carry a part to its end and back again, so a completed part may still have to move.
    if (!active || HasLostTarget() || (ShowsEnd && atEnd) || (!Started && time < Delay)) {
        return;
    }
    Started = true;
    ShowsEnd = atEnd;
    const float fraction = atEnd ? 1 : time <= Delay ? 0 : (time - Delay) / Duration;
    const float progress = Ease ? Ease(fraction) : fraction;

    if (Step) {
        Step(progress);
    }
    for (const Part& part : std::vector(Parts)) {
        part.Timeline->Seek(atEnd ? std::numeric_limits<float>::infinity() : progress * Duration - part.Start, active);
    }
    if (atEnd && active && !std::exchange(Completed, true) && OnComplete && !HasLostTarget()) {
        OnComplete();
    }
}

} // namespace Engine
