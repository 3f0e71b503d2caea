/*
 * Lays out and animates what the windows shown after a run have in common. ShowCompletion fits the
 * card to the screen before the base class shows it. Derived windows fill in the figures with
 * ShowBill, then run the count, the sounds, the buttons and the tutorial in an order of their own.
 * The pointing hand lives as long as _hand holds it, and is dropped both on hiding and on release.
 */
#include "board/Game.CoreKernel.Tintrove/Windows/ResultWindow.h"

#include "engine/platform/Platform.h"
#include "engine/platform/RawInput.h"
#include "foundation/Core.Common/Extensions/TextExtensions.h"
#include "ui/Core.UI/Controls/BurstAnimator.h"
#include "ui/Core.UI/Layout/AnchorManager.h"
#include "ui/Core.UI/Screen/SafeArea.h"

namespace Game::CoreKernel::TintroveCore {

void ResultWindow::Describe(Fields& field) {
    field("_widgetSettings", _widgetSettings).Polymorphic();
    field("_animator", _animator);
    field("_cost", _cost);
    field("_reward", _reward);
    field("_bonusEarned", _bonusEarned);
    field("_rareStateViewContainer", _rareStateViewContainer);
    field("_starsStateViewContainer", _starsStateViewContainer);
    field("_delayBeforeRewardBurst", _delayBeforeRewardBurst);
    field("_rewardUpdateSfx", _rewardUpdateSfx);
    field("_tutorialPanel", _tutorialPanel);
    field("_tutorialText", _tutorialText);
    field("_tutorialState", _tutorialState);
    field("_appriserState", _appriserState);
    field("_card", _card);
    field("_cardParts", _cardParts);
    field("_appraiserStrip", _appraiserStrip);
    field("_edgeMargin", _edgeMargin);
    Super::Describe(field);
}

void ResultWindow::Inject(Injector& in) {
    Super::Inject(in);
    in(_widgetManager);
    in.Optional(_tutorialTracker);
    in.Optional(_guidance);
}

Task<> ResultWindow::HideInitiation(CancellationToken token) {
    _hand.reset();
    _widgetManager->Unregister(*this);
    return Super::HideInitiation(token);
}

Task<> ResultWindow::ShowCompletion(CancellationToken token) {
    // The window has just been switched on, which gave it the scale for the screen's shape.
    PlaceCard(OverAppraiser());
    return Super::ShowCompletion(token);
}

void ResultWindow::OnReleased() {
    _hand.reset();
    Super::OnReleased();
}

namespace {

/// Where a part lies in its card, from the card's pivot and in the card's units, whatever the animations have scaled.
Rect InCard(Entity& part, const Entity& card) {
    Vec2 offset(0);
    // Adds up the positions below the card and leaves out the card's own. A part at (0, 40) in a
    // holder at (10, 100) gets the offset (10, 140).
    for (const Entity* entity = &part; entity && entity != &card; entity = entity->Parent()) {
        offset += Vec2(entity->LocalPosition());
    }
    const Rect local = part.GetRect().LocalRect();
    return Rect::FromCorners(local.Min() + offset, local.Max() + offset);
}

} // namespace

// Settles the scale first, from the width, and then the height at which the card stands, which
// depends on that scale. A window without a card keeps its layout.
void ResultWindow::PlaceCard(bool overAppraiser) {
    if (!_card) {
        return;
    }
    RectTransform& root = Owner().GetRect();
    RectTransform& card = _card->GetRect();
    // The window spans the screen, so its own size is the screen's in units of the canvas.
    const Vec2 units = glm::max(root.Size(), Vec2(1));
    const Vec2 pixels = glm::max(Vec2(Platform::Current().Screen.Size), Vec2(1));
    const Rect safePixels = UI::SafeArea::GetSafeArea();
    // Turns pixels into canvas units: on a screen of 1170 pixels and 1080 units across, an inset
    // of 117 pixels becomes 108 units.
    const Rect safe = Rect::FromCorners(safePixels.Min() / pixels * units, safePixels.Max() / pixels * units);

    Rect extent = card.LocalRect();
    for (const Ref<Entity>& part : _cardParts) {
        if (part) {
            extent = extent.Union(InCard(*part, *_card));
        }
    }
    // The card scales about the middle of the screen, which is its middle across.
    const float middle = units.x / 2;
    // The tighter side counts, since the card grows equally to the left and the right of the
    // middle.
    const float room = std::min(middle - safe.Min().x, safe.Max().x - middle) - _edgeMargin;
    const float reach = std::max({-extent.Min().x, extent.Max().x, 1e-3f});
    // Only keeps or shrinks the present scale. With a room of 480 and a reach of 600 it becomes
    // 0.8; a reach of 400 would allow 1.2, but a scale of 1 stays. The lower bound keeps the
    // divisions by scale below valid.
    const float scale = std::max(std::min(root.Owner().LocalScale().x, room / reach), 1e-3f);
    Owner().SetLocalScale({scale, scale, 1});
    if (_appraiserStrip) {
        // Cancels the window's scale, so that at 0.8 the strip gets 1.25.
        _appraiserStrip->SetLocalScale({1 / scale, 1 / scale, 1});
    }

    // Stored once, before the card is first moved. Later calls start from the same place rather
    // than from the last result.
    if (!_cardHome) {
        _cardHome = card.AnchoredPosition();
    }
    Vec2 home = *_cardHome;
    if (!overAppraiser) {
        float top = safe.Max().y;
        Ref<Entity> counters;
        if (UI::AnchorManager::TryGetAnchor("level_counters", counters) && counters) {
            const Rect screen = Require(Owner().Parent()).GetRect().WorldRect();
            const float below = counters->GetRect().WorldRect().Min().y;
            // Brings the lower edge of the counters from world space to canvas units. On a screen
            // from -5 to 5, an edge at 3 is 0.8 of the height, so 1600 of 2000 units.
            top = std::min(top, (below - screen.Min().y) / std::max(screen.height, 1e-3f) * units.y);
        }
        // The ribbon rises above the card, so the card stands lower by half of that.
        const float above = std::max(extent.Max().y - card.LocalRect().Max().y, 0.f);
        const float centre = (top + safe.Min().y) / 2 - scale * above / 2;
        const float anchored = (card.AnchorMin().y + card.AnchorMax().y) / 2;
        const float pivotShift = (0.5f - card.Pivot().y) * card.Size().y;
        // Turns a height on the screen into an anchored position by undoing the scale, the anchors
        // and the pivot. For a centre of 810 on 2000 units at scale 0.8, with anchors and pivot in
        // the middle, that is (810 - 1000) / 0.8 = -237.5.
        home.y = (centre - units.y / 2) / scale - (anchored - 0.5f) * units.y - pivotShift;
    }
    card.SetAnchoredPosition(home);
}

void ResultWindow::ShowBill(const Bill& bill) {
    HideTutorial();
    _cost->SetText(Core::ToNumberGroups(bill.Spend));
    _reward->SetText(Core::ToNumberGroups(bill.Reward));
    _bonusEarned->SetText("+" + Core::ToNumberGroups(bill.Bonus));
    _starsStateViewContainer->SetState(bill.Stars > 0 ? "Green" : "Red");
    _rareStateViewContainer->SetState(bill.Rare ? "Rare" : "None");
}

Task<> ResultWindow::CountUp(Ref<Label> label, int from, int to, float delay, float duration, CancellationToken token) {
    // The label's entity must carry a BurstAnimator, as it is used unchecked. The start value is
    // set before the delay, so it shows during the wait, and the task ends when the count begins.
    const Ref<UI::BurstAnimator> counter = label->Owner().GetComponent<UI::BurstAnimator>();
    counter->SetCurrent(from);
    co_await Delay(delay, token);
    counter->Animate(to, duration);
}

Task<> ResultWindow::CountReward(int from, int bonus, CancellationToken token) {
    return CountUp(_reward, from, WrappingAdd(from, bonus), _delayBeforeRewardBurst, CountDuration, token);
}

Task<> ResultWindow::PlayRewardSounds(CancellationToken token) {
    // The pauses add up, so the sounds come 0.3 and 1.0 seconds after the call.
    for (const float pause : {0.3f, 0.7f}) {
        co_await Delay(pause, token);
        PlaySound(_rewardUpdateSfx, token);
    }
}

void ResultWindow::Reveal(Animator& button) {
    button.Owner().SetActive(true);
    button.Restart();
}

void ResultWindow::ShowTutorial(std::string_view step, const std::string& key, Tutorial::AppriserState mood,
                                bool asksForTap) {
    if (_tutorialTracker && !step.empty()) {
        _tutorialTracker->Track(step);
    }
    _tutorialPanel->SetActive(true);
    _tutorialText->UpdateKey(key);
    _appriserState->SetState(mood);
    _tutorialState->SetState(asksForTap ? "Active" : "Inactive");
}

Task<> ResultWindow::WaitForTap(CancellationToken token) {
    // A release within the first 0.3 seconds doesn't count, so a tap made just as the message
    // appears can't dismiss it.
    co_await Delay(0.3f, token);
    co_await Until(WasTapped, token);
}

bool ResultWindow::WasTapped() {
    return RawInput::Current().WasReleased(Key::PointerPrimary);
}

// A new hand replaces the one held before. Without guidance, nothing is shown.
void ResultWindow::PointAt(Entity& target, UI::UILayer layer) {
    if (_guidance) {
        _hand = _guidance->ShowTapHand(target, layer);
    }
}

} // namespace Game::CoreKernel::TintroveCore
