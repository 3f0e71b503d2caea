/*
 * Joins several moves into one sequence, plays it and keeps it so that it can be ended later.
 * `Play` adds to the list, `Stop` empties it, and `Kill` leaves the entries in place.
 */
#include "fx/Core.Lerp/SequenceAnimator.h"

#include "engine/platform/Random.h"

namespace Core::Lerping {

void SequenceAnimator::Stop(bool complete) {
    // Emptied before the first kill, so that anything a kill sets off can change the list without
    // disturbing this loop.
    const auto sequences = std::exchange(_sequences, {});
    std::for_each(sequences.rbegin(), sequences.rend(), [&](const Tween& sequence) { sequence.Kill(complete); });
}

void SequenceAnimator::Kill() {
    for (const Tween& sequence : std::vector(_sequences)) {
        sequence.Kill();
    }
}

void SequenceAnimator::Dispose() {
    Stop(true);
    Animation.reset();
    Data.clear();
}

Task<> SequenceAnimator::Play(const std::vector<LerpAnimatorData>& moves, bool local, CancellationToken token) {
    if (!CheckAnimation()) {
        return {};
    }
    if (moves.empty()) {
        Log::Warning("[Lerp Animator] Different amount of sources and targets!");
        return {};
    }
    if (StopPrevious) {
        // Comes before the starts are read below, so the new moves begin from the pose this
        // leaves.
        Stop(true);
    }
    Sequence all;
    for (const LerpAnimatorData& move : moves) {
        const Tween main = MakeMove(move, local, [start = AnimationData::Of(*move.Source, local)] { return start; });
        // A `Delay` of -1 counts as 0; the random wait is drawn anew for each move and added on
        // top.
        all.Insert(std::max(0.0f, move.Delay), main.SetDelay(Random::Shared().Value() * Animation->RandomDelay));
    }
    _sequences.push_back(all);
    return all.Wait(std::move(token));
}

Task<> SequenceAnimator::Play(const LerpAnimatorData& move, bool local, CancellationToken token) {
    return Play(std::vector{move}, local, std::move(token));
}

} // namespace Core::Lerping
