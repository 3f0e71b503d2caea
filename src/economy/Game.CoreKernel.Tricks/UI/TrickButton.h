#pragma once

#include "economy/Game.CoreKernel.Tricks/TricksManager.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Button.h"
#include "engine/text/Label.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"

namespace Core::UI {
class TooltipController;
}

namespace Game::Tricks {

/// A booster on the level's HUD. A tap, wired to "OnClick", uses it, buys it, or says that it is locked.
class TrickButton final : public Component {
    ENGINE_TYPE(TrickButton, Component)

    /// In lower case, these are the states of its view.
    enum class State { Available, Purchasable, Locked };
    BOOST_DESCRIBE_NESTED_ENUM(State, Available, Purchasable, Locked)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void OnInjected() override { UpdateState(); }
    void Subscribe(Handlers& on) override;
    void Expose(Actions& action) override;

    bool IsActive() const { return bool(_trickReference); }
    State GetState() const { return _state; }
    void UpdateState();
    void OnClick();

private:
    Task<> OnTransactionComplete(Items::TransactionEvent event);
    void OnHelperHighlight() { Play("HelperFXStart"); }
    void OnHelperRemoveHighlight() { Play("HelperFXEnd"); }
    /// Nothing while it is locked.
    void Play(std::string_view animation) const;
    void ShowLockedHint() const;
    Task<> BuyAndUse();

    Ref<TricksManager> _tricksManager;
    Ref<Items::ItemManager> _itemManager;
    Ref<UI::TooltipController> _tooltipController;
    Ref<TricksConfig> _tricksConfig;

    Items::ItemReference _trickReference;
    Ref<Label> _priceValue;
    Ref<Button> _button;
    Ref<UI::StateViewContainer> _stateViewContainer;
    Ref<Label> _amount;
    Ref<Animator> _counterAnimator;
    Ref<Animator> _rootAnimator;
    Ref<Entity> _tooltipAnchor;

    State _state = State::Locked;
    int _count = 0;
};

/// The lock on a booster, which shakes at a click that is wired to "OnPointerClick".
class LockButton final : public Component {
    ENGINE_TYPE(LockButton, Component)

    void Describe(Fields& field) override { field("_animator", _animator); }
    void Expose(Actions& action) override { action("OnPointerClick", &LockButton::OnPointerClick); }

    void OnPointerClick() { _animator->SetTrigger("Shake"); }

private:
    Ref<Animator> _animator;
};

} // namespace Game::Tricks
