#pragma once

#include "engine/animation/Animator.h"
#include "ui/Core.UI/Modules/UIModule.h"

namespace Core::Rewards {

/// What a reward comes in, such as a chest: the reward screen shows it, opens it, and then takes it away.
class IRewardIconView {
public:
    virtual ~IRewardIconView() = default;

    virtual Task<> Show(CancellationToken token) = 0;
    virtual Task<> Open(CancellationToken token) = 0;
    virtual Task<> Hide(CancellationToken token) = 0;
};

class RewardIconView final : public UI::UIModule, public IRewardIconView {
    ENGINE_TYPE(RewardIconView, UI::UIModule)

    void Describe(Fields& field) override;

    Task<> Show(CancellationToken token) override { return PlayAnimation("Show", token); }
    Task<> Open(CancellationToken token) override { return PlayAnimation("Open", token); }
    Task<> Hide(CancellationToken token) override { return PlayAnimation("Hide", token); }

private:
    Task<> PlayAnimation(std::string_view trigger, const CancellationToken& token);

    Ref<Animator> _animator;
};

} // namespace Core::Rewards
