/*
 * Runs the reward screen from opening to closing. Taps, the back button and the automatic modes
 * all go through Take: its first call opens the icons and shows the first group, and later ones
 * swap the group for the next or close the window when none is left. _ready and _shown decide
 * which of these a call does, and OnGroupShown sets _shown again once a group is in place. The
 * views stay in the list while empty slots in the layouts give them their places to fly to.
 */
#include "economy/Core.Rewards/UI/RewardScreen.h"

#include "economy/Core.Rewards/UI/RewardEntryView.h"
#include "economy/Core.Rewards/UI/RewardIconView.h"
#include "engine/tween/Tween.h"
#include "foundation/Core.Common/Extensions/EntityExtensions.h"
#include "ui/Core.UI/Controls/UIAnimator.h"
#include "ui/Core.UI/Layout/DynamicLayout.h"
#include "ui/Core.UI/Modules/UIModuleInjector.h"

namespace Core::Rewards {

namespace {

constexpr float ArrivalSeconds = 0.5f;

/// Grows the entry on its way to a slot that may still be moving.
Task<> Arrive(Entity& entry, Ref<Entity> slot, const CancellationToken& token) {
    // The start is fixed when the flight begins, while the slot's position is read at every step.
    // At progress 0.25 the entry is a quarter of the way to wherever the slot is now, at a quarter
    // of its size.
    const auto step = [&entry, slot, from = entry.Position()](float progress) {
        entry.SetPosition(Lerp(from, slot->Position(), progress));
        entry.SetLocalScale(progress);
    };
    return Tween::Progress(ArrivalSeconds, step).SetTarget(entry).Wait(token);
}

} // namespace

void RewardScreen::Describe(Fields& field) {
    field("_header", _header);
    field("_description", _description);
    field("_footer", _footer);
    field("_injector", _injector);
    field("_elements", _elements);
    field("_currencyLayout", _currencyLayout);
    field("_defaultLayout", _defaultLayout);
    field("_specialLayout", _specialLayout);
    field("_particles", _particles);
    Super::Describe(field);
}

void RewardScreen::Expose(Actions& action) {
    action("Take", &RewardScreen::Take);
}

void RewardScreen::Take() {
    // Each flag is changed as it is tested, so one state starts one task. The first call finds
    // _ready false and opens; a tap during the opening finds _ready true but _shown false and does
    // nothing; a tap once the group is in place clears _shown and takes it.
    if (!std::exchange(_ready, true)) {
        OpenRewards(Model().Token()).Forget();
    } else if (std::exchange(_shown, false)) {
        InternalTake(Model().Token()).Forget();
    }
}

Task<> RewardScreen::ShowInitiation(CancellationToken token) {
    // Both flags start over, so the next Take opens the first group.
    _ready = _shown = false;
    _particles->SetActive(false);
    EventSystemContainer::RegisterBackButtonListener(this);
    const auto model = SharedModel();
    for (const auto& injection : model->Injections) {
        co_await _injector->Inject(injection, token);
    }
    for (const auto& [label, text] :
         {std::pair(_header, model->Header), {_description, model->Notice}, {_footer, model->Footer}}) {
        // A label may be left unset in the layout of the screen.
        if (label) {
            label->ShowIfValid(text);
        }
    }
}

Task<> RewardScreen::ShowCompletion(CancellationToken token) {
    const InputBlocker blocker(TypeName);
    Root().Owner().SetLocalScale(1);
    co_await GetAnimator()->PlayAnimation("Display", token);
    co_await AnimateIcons(&IRewardIconView::Show, token);
    PlaySound(SoundShow(), token);
    _particles->SetActive(true);
    // Without AutoOpen the screen stays here, with its icons closed, until the player calls Take.
    if (Model().AutoOpen) {
        Take();
    }
}

Task<> RewardScreen::HideInitiation(CancellationToken token) {
    PlaySound(SoundHide(), token);
    return HideRewards("Hide", Model().Token());
}

void RewardScreen::OnReleased() {
    // A screen that was called off still holds the anchors of its entries.
    if (_elements) {
        std::ranges::for_each(Views(), &RewardEntryView::HideCompletion);
    }
    Super::OnReleased();
}

Task<> RewardScreen::OpenRewards(CancellationToken token) {
    co_await AnimateIcons(&IRewardIconView::Open, token);
    // Not awaited, so the icons leave while the first group comes in.
    AnimateIcons(&IRewardIconView::Hide, token).Forget();
    co_await ShowRewards("Show", token);
    OnGroupShown();
}

Task<> RewardScreen::InternalTake(CancellationToken token) {
    // The last group is not hidden here: HideInitiation does that as part of closing the window.
    if (!Model().HasNextReward()) {
        Hide().Forget();
        co_return;
    }
    co_await HideRewards("HideRewards", token);
    co_await ShowRewards("ShowRewards", token);
    OnGroupShown();
}

Task<> RewardScreen::ShowRewards(std::string trigger, CancellationToken token) {
    const InputBlocker blocker(TypeName);
    // InternalTake has already checked this, so only the opening call can find no group. The
    // trigger is still played then, and the next Take closes the screen.
    if (Model().HasNextReward()) {
        for (const auto& layout : {_specialLayout, _defaultLayout, _currencyLayout}) {
            layout->Destroy();
        }
        co_await _elements->Spawn(Model().TakeNextReward(), token);
        co_await NextFrame(token);
    }

    std::vector<std::pair<Ref<RewardEntryView>, Ref<Entity>>> slots;
    for (const Ref<RewardEntryView>& view : Views()) {
        // Scale 0 keeps the entry out of sight until Arrive grows it.
        ResetTransform(view->Owner()).SetLocalScale(0);
        view->ShowInitiation();
        slots.emplace_back(view, LayoutFor(*view->Model()).AddChild());
    }
    // Gives the layouts a frame to place the new slots before the entries set off.
    co_await NextFrame(token);

    // The trigger and the flights run side by side, and the slowest sets the pace: with a trigger
    // of 0.3 s the group is in place after the 0.5 s of the flights.
    std::vector<Task<>> animations{GetAnimator()->PlayAnimation(trigger, token)};
    for (const auto& [view, slot] : slots) {
        animations.push_back(Arrive(view->Owner(), slot, token));
    }
    co_await WhenAll(std::move(animations));
    // On cancellation this throws, so ShowCompletion is not called and the caller does not reach
    // OnGroupShown.
    token.ThrowIfCancelled();
    std::ranges::for_each(Views(), &RewardEntryView::ShowCompletion);
}

Task<> RewardScreen::HideRewards(std::string trigger, CancellationToken token) {
    const InputBlocker blocker(TypeName);
    std::ranges::for_each(Views(), &RewardEntryView::HideInitiation);
    co_await GetAnimator()->PlayAnimation(trigger, token);
    // Comes after the animation, so the entries keep their anchors while they are still leaving.
    std::ranges::for_each(Views(), &RewardEntryView::HideCompletion);
}

void RewardScreen::OnGroupShown() {
    // Has to precede Take, which does nothing while _shown is false. With AutoTake and three
    // groups, this runs three times; the third Take finds no next group and closes the window.
    _shown = true;
    if (Model().AutoTake) {
        Take();
    }
}

std::vector<Ref<RewardEntryView>> RewardScreen::Views() const {
    return _elements->ActiveInstances<RewardEntryView>();
}

UI::DynamicLayout& RewardScreen::LayoutFor(const RewardEntry& entry) const {
    // Special is tested first, so an entry that is both special and currency goes to the special
    // layout. One without a view goes to the default.
    if (entry.View && entry.View->Special) {
        return *_specialLayout;
    }
    return entry.View && entry.View->Currency ? *_currencyLayout : *_defaultLayout;
}

Task<> RewardScreen::AnimateIcons(Task<> (IRewardIconView::*animation)(CancellationToken),
                                  const CancellationToken& token) const {
    // All icons are started before any is waited for, so they move together.
    std::vector<Task<>> animations;
    for (const Ref<IRewardIconView>& icon : _injector->Get<IRewardIconView>()) {
        animations.push_back((*icon.*animation)(token));
    }
    return WhenAll(std::move(animations));
}

} // namespace Core::Rewards
