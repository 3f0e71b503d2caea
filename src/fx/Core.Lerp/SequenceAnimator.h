#pragma once

#include "fx/Core.Lerp/LerpAnimator.h"

namespace Core::Lerping {

/// Plays several moves side by side, each from where its object stands at the call.
class SequenceAnimator final : public LerpAnimator {
public:
    std::vector<LerpAnimatorData> Data;

    using LerpAnimator::LerpAnimator;

    void Stop(bool complete) override;
    void Kill() override;
    void Dispose() override;

    Task<> Play(const std::vector<LerpAnimatorData>& moves, bool local, CancellationToken token = {});
    Task<> Play(bool local, CancellationToken token = {}) { return Play(Data, local, std::move(token)); }
    Task<> Play(const LerpAnimatorData& move, bool local, CancellationToken token = {}) override;

private:
    std::vector<Tween> _sequences;
};

} // namespace Core::Lerping
