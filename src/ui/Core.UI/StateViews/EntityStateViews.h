/*
 * State views that act on a whole entity, its transform or its animator. StateViewOf chooses the
 * entry, and Apply writes it to the target. Animator parameters go one step further: the entry is
 * a shared object behind an interface, which itself knows what to set, so that one view can serve
 * several kinds of parameter.
 */
#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/RectTransform.h"
#include "ui/Core.UI/StateViews/StateView.h"

namespace Core::UI {

// The default starts as false, so a state that no entry lists switches the target off. A view on
// an entity that is switched off still gets later states, because its container gathers inactive
// children too.
class StateViewActivity final : public StateViewOf<Entity, bool> {
    ENGINE_TYPE(StateViewActivity, StateViewOf)

private:
    void Apply(Entity& target, const bool& active) override { target.SetActive(active); }
};

struct StateViewTransformData {
    Vec3 LocalPosition;
    /// Degrees about each axis.
    Vec3 LocalRotation;
    // Starts at 1, as a scale of zero would make the target vanish.
    Vec3 LocalScale{1};

    void Describe(Fields& field);
};

class StateViewTransform final : public StateViewOf<Entity, StateViewTransformData> {
    ENGINE_TYPE(StateViewTransform, StateViewOf)

private:
    void Apply(Entity& target, const StateViewTransformData& data) override;
};

struct StateViewRectTransformData {
    Vec2 SizeDelta;
    Vec2 AnchoredPosition;
    Vec3 LocalRotation;
    Vec3 LocalScale{1};

    void Describe(Fields& field);
};

class StateViewRectTransform final : public StateViewOf<RectTransform, StateViewRectTransformData> {
    ENGINE_TYPE(StateViewRectTransform, StateViewOf)

private:
    void Apply(RectTransform& target, const StateViewRectTransformData& data) override;
};

class StateViewAnimator final : public StateViewOf<Animator, std::shared_ptr<AnimatorController>> {
    ENGINE_TYPE(StateViewAnimator, StateViewOf)

private:
    void Apply(Animator& target, const std::shared_ptr<AnimatorController>& controller) override {
        target.SetController(controller);
    }
};

// One change to an animator. A new kind of parameter needs only another implementation, and no
// change to StateViewAnimatorParameter.
class IAnimatorParameterData {
public:
    virtual ~IAnimatorParameterData() = default;
    virtual void Apply(Animator& animator) const = 0;
};

class BoolAnimatorParameterData final : public Object, public IAnimatorParameterData {
    ENGINE_TYPE(BoolAnimatorParameterData, Object)

    void Describe(Fields& field) override;
    void Apply(Animator& animator) const override { animator.SetBool(_parameter, _value); }

private:
    std::string _parameter;
    bool _value = false;
};

class StateViewAnimatorParameter final : public StateViewOf<Animator, std::shared_ptr<IAnimatorParameterData>> {
    ENGINE_TYPE(StateViewAnimatorParameter, StateViewOf)

private:
    void Apply(Animator& target, const std::shared_ptr<IAnimatorParameterData>& data) override;
};

} // namespace Core::UI
