#pragma once

#include "app/Core.ActionQueue/ActionQueue.h"
#include "economy/Core.Items.UI/ItemsTransactionFly.h"
#include "foundation/Core.Common/EventSystemContainer.h"
#include "interfaces/Core.Interface.UI/IHUDManager.h"
#include "services/Game.Funnel/FunnelTracker.h"
#include "tutorial/Game.Advisor/HandAdvisorModels.h"
#include "tutorial/Game.Advisor/UIHighlighter.h"
#include "tutorial/Game.Advisor/VeilWindowModels.h"
#include "tutorial/Game.Tutorial/TutorialScript.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Game::Tutorial {

class TutorialNoticeController;

/// What the appraiser says, and how he looks meanwhile.
struct Hint {
    std::string Key;
    AppriserState Mood = AppriserState::Neutral;
};

/// The anchors at which the map and the level have room for a hint.
struct TextAnchor {
    static constexpr const char* Top = "top_tutorial_anchor";
    static constexpr const char* Middle = "middle_tutorial_anchor";
    static constexpr const char* Bottom = "bottom_tutorial_anchor";
};

/// A script that leads the player with one hint and one hand at a time. It keeps track of whatever it shows or holds,
/// and gives all of it back when it is disposed, which follows every run: no way out leaves the player locked in.
///
/// It never leads over a window that is not its own. A hint waits until every such window has closed, and so does a
/// hand or a highlight asked for meanwhile; one that opens while they show takes them away, and input with them,
/// until the last such window has closed: then they come back as they were.
class GuidedScript : public TutorialScript {
    ENGINE_TYPE(GuidedScript, TutorialScript)

    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;

protected:
    using HintModel = Advisor::HoleTextWindowModel;

    /// One passive step, "Step1".
    Steps GetSteps() override;
    virtual Task<> Step1(CancellationToken token) = 0;
    void OnDisposed() override;
    /// Adds the class's name to the profile's markers.
    void Mark() { GetProfile().AddMarker(GetType().Name()); }

    void LockUI();
    /// Only if this script has set the lock.
    void UnlockUI();
    void BlockInput() { _blocker = InputBlocker(GetType().Name()); }
    void UnblockInput() { _blocker.Release(); }
    /// With input off.
    Task<> Pause(double seconds, CancellationToken token);
    /// Until the HUD has come in, and what it brought has landed.
    Task<> WaitForHUD(CancellationToken token);
    /// Until what was gained has landed on its counters, rather than flying across a hint.
    Task<> WaitForLanding(CancellationToken token);
    bool IsLanded() const { return !(_flights && _flights->IsFlying()); }
    /// Until the handle is let go, nothing that the queue holds opens, but for the windows that the player opens and
    /// those of the system's group, such as the choice between two saves, to which the lesson yields. A hint holds
    /// the queue while it is up.
    [[nodiscard]] std::shared_ptr<const void> HoldQueue() const {
        return _actionQueue->Reserve({std::string(UI::WindowActionPriorities::WindowRuntimeDisplay), "System"});
    }

    /// The hint that `ShowHint` will show, on a dark veil.
    HintModel& NewHint(std::string_view anchor, const Hint& hint);
    /// The same for one that asks for a tap.
    HintModel& NewTapHint(std::string_view anchor, const Hint& hint);
    /// Takes effect with the model's next `Refresh`. It no longer asks for a tap.
    HintModel& ChangeHint(std::string_view anchor, const Hint& hint);
    /// In the interface's world, what every hint of this script leaves in sight; nothing but its holes by default.
    virtual std::vector<Rect> InSight() const { return {}; }
    bool HasHint() const { return _veil != nullptr; }
    bool IsHint(const std::shared_ptr<UI::WindowModel>& window) const { return _veil && window == _veil; }
    /// Input is on again when it has opened.
    Task<> ShowHint(CancellationToken token);
    Task<> WaitForTap(CancellationToken token);
    /// Whether the hint has been tapped since it was last changed.
    bool IsTapped() const { return _veilClicked; }
    void HideHint();

    /// Over a canvas element.
    static Advisor::HoleInfo HoleAt(Entity& element, float scale = 1);
    /// Over a canvas element and whatever it draws past its own edges, such as an icon that stands out of its pill.
    static Advisor::HoleInfo HoleAround(Entity& element, float scale = 1);
    /// Over what `CameraManager::WorldToUIRect` gave.
    static Advisor::HoleInfo HoleOver(const Rect& uiRect, Vec2 scale) {
        return {Vec3(uiRect.Center(), 0), uiRect.Size() * scale};
    }
    /// Throws when there is none.
    static Entity& AnchorOf(std::string_view id);

    /// With an order, the hand is drawn among the highlighted elements. It replaces the hand that shows.
    void PointAt(Entity& target, std::optional<int> sortingOrder = 1, float rotation = 0);
    void SwipeDownFrom(Vec3 uiPosition);
    bool HasHand() const { return _advisor != nullptr; }
    void HideHand();

    void Highlight(std::initializer_list<std::string_view> anchors);
    void RemoveHighlights();
    /// Hint, hand and highlights.
    void ClearScreen();

    /// The windows that the lesson plays over or leads the player through, rather than yields to: none by default.
    /// The hints of lessons are never among the windows that it yields to.
    virtual bool IsOwnWindow(const UI::WindowModel&) const { return false; }
    /// Whether a window that it yields to is up.
    bool IsYielding() const;
    /// Until no window that it yields to is up, with input on meanwhile.
    Task<> WaitForWindows(CancellationToken token);
    /// When the first window that it yields to opens, after its hand and highlights have gone, and when the last one
    /// has gone, after they are back: for what else a lesson shows.
    virtual void OnYield() {}
    virtual void OnResume() {}

    Ref<UI::WindowManager> _windowManager;
    Ref<UI::IHUDManager> _hudManager;
    Ref<Funnel::FunnelTracker> _funnelTracker;
    Ref<ActionQueue> _actionQueue;

private:
    void OnVeilClick() { _veilClicked = true; }
    void OnWindowShow(const UI::WindowEvent& event);
    bool IsForeign(const UI::UIModel& model) const;
    void Yield();
    /// The frame after the last window that it yields to has gone.
    Task<> ResumeWhenFree(CancellationToken token);
    void Resume();
    /// Now, or once the windows that it yields to have closed.
    void ShowHand(std::function<void()> show);
    /// Shows or hides the hint's window, without calling it off.
    void SetHintShown(bool shown);

    Ref<Advisor::AdvisorController> _advisorController;
    Ref<UI::UITutorialLocker> _tutorialLocker;
    Ref<TutorialNoticeController> _noticeController;
    Ref<Core::Items::ItemsTransactionFly> _flights;

    std::shared_ptr<HintModel> _veil;
    std::shared_ptr<const void> _veilHoldsQueue;
    std::shared_ptr<Advisor::AdvisorModel> _advisor;
    /// Brings the hand back after a window.
    std::function<void()> _hand;
    Advisor::UIHighlighter _highlighter;
    std::vector<std::string> _highlights;
    CancellationSource _yieldWatch;
    bool _yielding = false;
    InputBlocker _blocker;
    bool _holdsLock = false;
    bool _veilClicked = false;
};

} // namespace Game::Tutorial
