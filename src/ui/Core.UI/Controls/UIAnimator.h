#pragma once

#include "engine/animation/Animator.h"
#include "foundation/Core.Common/Common.h"

namespace Core::UI {

/// Plays a trigger on the animators of one piece of interface, and waits for the clips that it starts. Without
/// "animators" it uses the one on its own entity, if there is one.
class UIAnimator final : public Component {
    ENGINE_TYPE(UIAnimator, Component)

    static constexpr std::string_view SHOW = "Show";
    static constexpr std::string_view HIDE = "Hide";

    void Describe(Fields& field) override;

    Task<> Show(CancellationToken token = {}) { return PlayAnimation(SHOW, std::move(token)); }
    Task<> Hide(CancellationToken token = {}) { return PlayAnimation(HIDE, std::move(token)); }
    Task<> PlayAnimation(std::string_view trigger, CancellationToken token = {});

    /// Drops any trigger that was still pending. Waits in game time; for one frame if there is no clip to wait for.
    static Task<> PlayAnimation(Animator& animator, std::string_view trigger, int layerIndex,
                                CancellationToken token = {});

private:
    std::optional<std::vector<Ref<Animator>>> _animators;
};

} // namespace Core::UI
