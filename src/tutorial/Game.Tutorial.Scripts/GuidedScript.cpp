/*
 * Shows one hint, one hand and a set of highlights, and takes them down while a window that the
 * lesson does not own is open. Window events and the show methods both lead to `Yield`, which
 * hides everything and starts a watch. When the watch finds no such window left, `Resume` rebuilds
 * the screen from the remembered `_hand` callback and `_highlights` names. A lesson creates its
 * hint with `NewHint`, may adjust the returned model, and then awaits `ShowHint`.
 */
#include "tutorial/Game.Tutorial.Scripts/GuidedScript.h"

#include "engine/canvas/Image.h"
#include "engine/text/Label.h"
#include "tutorial/Game.Tutorial/UI/TutorialNotice.h"
#include "ui/Core.UI/Controls/ButtonAnimator.h"
#include "ui/Core.UI/Layout/AnchorManager.h"

namespace Game::Tutorial {

using namespace Advisor;

namespace {

/// A controller hides only what is on screen; a model that still waits its turn is called off.
void Dismiss(const Ref<UI::UIController>& controller, const std::shared_ptr<UI::UIModel>& model) {
    if (model && controller && model->ShowCompletion().IsDone()) {
        controller->Hide(model);
    } else if (model) {
        model->Destroy();
    }
}

} // namespace

void GuidedScript::Inject(Injector& in) {
    Super::Inject(in);
    in(_windowManager);
    in(_hudManager);
    in(_funnelTracker);
    in(_actionQueue);
    in(_advisorController);
    in(_tutorialLocker);
    in(_noticeController);
    in.Optional(_flights);
}

void GuidedScript::Subscribe(Handlers& on) {
    on(UI::WindowEvent::SHOW_INITIATION, &GuidedScript::OnWindowShow);
}

void GuidedScript::OnWindowShow(const UI::WindowEvent& event) {
    // The hint may have waited its turn in the queue while such a window opened past it.
    if (event.Model == _veil) {
        if (IsYielding()) {
            // If the lesson has yielded already, only the hint that has just opened is left to
            // hide; a second `Yield` would restart the watch and call `OnYield` again.
            _yielding ? SetHintShown(false) : Yield();
        }
        return;
    }
    // The hint may be queued behind that window, which the player must then be able to close.
    UnblockInput();
    // A further window needs no new `Yield`: the running watch asks about all open windows, not
    // just the first.
    if (event.Model && IsForeign(*event.Model) && !_yielding) {
        Yield();
    }
}

bool GuidedScript::IsForeign(const UI::UIModel& model) const {
    if (Is<BaseVeilWindowModel>(model)) {
        return false;
    }
    // A model that is not a `WindowModel` cannot be put to `IsOwnWindow`, so it counts as foreign.
    const auto* window = dynamic_cast<const UI::WindowModel*>(&model);
    return !window || !IsOwnWindow(*window);
}

bool GuidedScript::IsYielding() const {
    return _windowManager &&
           _windowManager->IsAnyOpenedBut([this](const UI::UIModel& model) { return !IsForeign(model); });
}

void GuidedScript::Yield() {
    _yielding = true;
    // Only the visible hand goes. `_hand` stays set, and so do the names in `_highlights`, because
    // `Resume` needs both; `HideHand` and `RemoveHighlights` would forget them.
    Dismiss(_advisorController, std::exchange(_advisor, nullptr));
    _highlighter.Dispose();
    SetHintShown(false);
    OnYield();
    // However the windows go, closed or called off.
    ResumeWhenFree(_yieldWatch.Restart()).Forget();
}

Task<> GuidedScript::ResumeWhenFree(CancellationToken token) {
    co_await While([this] { return IsYielding(); }, token);
    Resume();
}

void GuidedScript::Resume() {
    _yielding = false;
    SetHintShown(true);
    // A hand may be up already: one asked for after the window closed but before the watch noticed
    // is drawn at once by `ShowHand`, and must not be drawn twice.
    if (_hand && !_advisor) {
        _hand();
    }
    for (const std::string& anchor : _highlights) {
        _highlighter.Highlight(true, {std::string_view(anchor)});
    }
    OnResume();
}

void GuidedScript::SetHintShown(bool shown) {
    // A hint still waiting in the queue may have no view, and then nothing happens here.
    // `OnWindowShow` catches that case when the hint's own window opens.
    if (UI::UIModelComponent* view = _veil && _windowManager ? _windowManager->ViewOf(_veil) : nullptr) {
        view->Owner().SetActive(shown);
    }
}

Task<> GuidedScript::WaitForWindows(CancellationToken token) {
    if (IsYielding()) {
        UnblockInput();
        co_await While([this] { return IsYielding(); }, token);
    }
}

GuidedScript::Steps GuidedScript::GetSteps() {
    return {{std::bind_front(&GuidedScript::Step1, this), "Step1", true}};
}

void GuidedScript::OnDisposed() {
    // The watch ends first, so that `Resume` does not run for a script that is being cleared.
    _yieldWatch.Cancel();
    ClearScreen();
    UnblockInput();
    UnlockUI();
    if (_noticeController) {
        _noticeController->Hide<TutorialNotice>();
    }
}

void GuidedScript::LockUI() {
    _holdsLock = true;
    _tutorialLocker->SetLock();
}

void GuidedScript::UnlockUI() {
    // The exchange clears the flag as it reads it, so the call from `OnDisposed` does nothing when
    // the lesson has already unlocked the interface itself.
    if (std::exchange(_holdsLock, false) && _tutorialLocker) {
        _tutorialLocker->Unlock();
    }
}

Task<> GuidedScript::Pause(double seconds, CancellationToken token) {
    BlockInput();
    // Should this wait throw, the release below is skipped and `OnDisposed` gives input back.
    co_await Delay(seconds, token);
    UnblockInput();
}

Task<> GuidedScript::WaitForHUD(CancellationToken token) {
    co_await Until([this] { return _hudManager->IsShown(); }, token);
    co_await WaitForLanding(token);
}

Task<> GuidedScript::WaitForLanding(CancellationToken token) {
    co_await Until([this] { return IsLanded(); }, token);
}

GuidedScript::HintModel& GuidedScript::NewHint(std::string_view anchor, const Hint& hint) {
    HideHint();
    _veil = std::make_shared<HintModel>(nullptr, true, Weakly(this, &GuidedScript::OnVeilClick), hint.Key);
    return ChangeHint(anchor, hint);
}

GuidedScript::HintModel& GuidedScript::NewTapHint(std::string_view anchor, const Hint& hint) {
    NewHint(anchor, hint).TapToContinue = true;
    return *_veil;
}

GuidedScript::HintModel& GuidedScript::ChangeHint(std::string_view anchor, const Hint& hint) {
    // Needs a hint that has not been hidden. Only the values assigned here change: holes, veil
    // status and `ShowText` carry over from the previous text.
    HintModel& model = Require(_veil);
    model.TextRectTransform = AnchorOf(anchor).GetRect();
    model.InSight = InSight();
    model.Text = hint.Key;
    model.AppriserState = hint.Mood;
    model.TapToContinue = false;
    _veilClicked = false;
    return model;
}

Task<> GuidedScript::ShowHint(CancellationToken token) {
    co_await WaitForWindows(token);
    // No offer or advert that waits its turn opens under the veil. Words alone leave the screen to others.
    if (_veil->RaycastTarget || _veil->VeilStatus != VeilStatus::None) {
        // Held only once the foreign windows have closed, and let go in `HideHint`.
        _veilHoldsQueue = HoldQueue();
    }
    co_await WithCancellation(_windowManager->Show(_veil)->ShowCompletion(), token);
    UnblockInput();
}

Task<> GuidedScript::WaitForTap(CancellationToken token) {
    // Returns at once if a tap has come since the last `ChangeHint`, which clears the flag.
    co_await Until([this] { return _veilClicked; }, token);
}

void GuidedScript::HideHint() {
    _veilHoldsQueue = nullptr;
    if (_yielding && _veil) {
        // Put away unseen, rather than played out where the window stands.
        SetHintShown(true);
        std::exchange(_veil, nullptr)->Destroy();
        return;
    }
    Dismiss(_windowManager, std::exchange(_veil, nullptr));
}

HoleInfo GuidedScript::HoleAt(Entity& element, float scale) {
    const RectTransform& rect = element.GetRect();
    return {Vec3(rect.WorldRect().Center(), 0), rect.Size() * scale};
}

HoleInfo GuidedScript::HoleAround(Entity& element, float scale) {
    const RectTransform& rect = element.GetRect();
    const Rect own = rect.WorldRect();
    Rect area = own;
    const auto takeIn = [&area](const Graphic& graphic) {
        // Fully transparent graphics are left out, or they would widen the hole around nothing
        // visible.
        if (graphic.Alpha() > 0) {
            area = area.Union(graphic.GetRect().WorldRect());
        }
    };
    for (const auto& image : element.GetComponentsInChildren<Image>()) {
        takeIn(*image.Lock());
    }
    for (const auto& label : element.GetComponentsInChildren<Label>()) {
        takeIn(*label.Lock());
    }
    // A button that breathes to invite the tap is framed at its largest breath, not cut by the hole at each one.
    const auto animators = element.GetComponentsInChildren<UI::ButtonAnimator>();
    if (std::ranges::any_of(animators, [](const auto& animator) { return animator->Breathing(); })) {
        area = Rect::FromCenter(area.Center(), area.Size() * UI::ButtonAnimator::BreathPeak);
    }
    // The size is in the element's own units, as `HoleAt` gives it.
    const Vec2 perUnit = glm::max(own.Size(), Vec2(1e-6f)) / glm::max(rect.Size(), Vec2(1e-6f));
    // Turns the world size back into local units. An element 2 wide in the world and 200 in its
    // own units has 0.01 per unit, so an area 2.4 wide gives a hole of 240. The tiny minimums
    // above keep an element of zero size from dividing by zero.
    return {Vec3(area.Center(), 0), area.Size() / perUnit * scale};
}

Entity& GuidedScript::AnchorOf(std::string_view id) {
    // Of several, such as the entries of a list, the first is the one in view.
    return Require(UI::AnchorManager::GetAnchor(id, 1));
}

void GuidedScript::PointAt(Entity& target, std::optional<int> sortingOrder, float rotation) {
    // The callback may run again long after this call, when a window has closed, so it checks that
    // the target still exists and builds a new model each time.
    ShowHand([this, target = Ref<Entity>(target), sortingOrder, rotation] {
        if (!target) {
            return;
        }
        const auto hand = std::make_shared<TapHandAdvisorModel>(
            std::make_shared<Lerping::AnimationTargetTransform>(target), UI::UILayer::Overlay, false, rotation, 1.0f);
        if (sortingOrder) {
            hand->OverrideSorting = true;
            hand->SortingLayer = UI::UISortingLayer::UIOverlay;
            hand->SortingOrder = *sortingOrder;
        }
        _advisor = _advisorController->Show(hand);
    });
}

void GuidedScript::SwipeDownFrom(Vec3 uiPosition) {
    ShowHand([this, uiPosition] {
        _advisor =
            _advisorController->Show<SwipeHandAdvisorModel>(std::make_shared<Lerping::AnimationTargetPoint>(uiPosition),
                                                            SwipeDirection::Down, UI::UILayer::Overlay, false);
    });
}

void GuidedScript::ShowHand(std::function<void()> show) {
    HideHand();
    // Stored after `HideHand`, which empties `_hand`, and before any `Yield`, so that `Resume` can
    // draw this hand later.
    _hand = std::move(show);
    if (IsYielding()) {
        // A foreign window is up but no `Yield` has run for it. Without one there would be no
        // watch, and the hand would not appear once the window closed.
        if (!_yielding) {
            Yield();
        }
        return;
    }
    _hand();
}

void GuidedScript::HideHand() {
    _hand = nullptr;
    Dismiss(_advisorController, std::exchange(_advisor, nullptr));
}

void GuidedScript::Highlight(std::initializer_list<std::string_view> anchors) {
    for (const std::string_view anchor : anchors) {
        // Each name is kept once, as an owned string, since `Resume` reads it after the caller's
        // views may have gone.
        if (std::ranges::find(_highlights, anchor) == _highlights.end()) {
            _highlights.emplace_back(anchor);
        }
    }
    if (IsYielding()) {
        if (!_yielding) {
            Yield();
        }
        return;
    }
    _highlighter.Highlight(true, anchors);
}

void GuidedScript::RemoveHighlights() {
    _highlights.clear();
    _highlighter.Dispose();
}

void GuidedScript::ClearScreen() {
    // Cleared in the middle of a yield, the watch runs on, but `Resume` then finds no hint, hand
    // or highlight to bring back.
    HideHint();
    HideHand();
    RemoveHighlights();
}

} // namespace Game::Tutorial
