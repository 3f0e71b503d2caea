/*
 * Declares the confirmation for a booster and the model that carries its answer. The opener picks
 * the template and whether the board is highlighted; the window writes Result back into the same
 * model. Back, close, the veil and misses on the board lead to Cancel(), while the confirm button
 * has its own path.
 */
#pragma once

#include "board/Game.CoreKernel.Tintrove/Windows/GameplayHighlighter.h"
#include "interfaces/Game.Interface.Consumes/IItemConsumer.h"
#include "interfaces/Game.Interface.Tutorial/IGuidance.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"
#include "ui/Core.UI/Windows/Window.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Game::CoreKernel::TintroveCore {

class TrickConfirmWindowModel final : public UI::WindowModel {
public:
    TrickConfirmWindowModel(std::string templateAddress, bool highlightGameplay)
        : WindowModel(std::move(templateAddress)), HighlightGameplay(highlightGameplay) {}

    /// For a booster that waits for a tap on a block.
    const bool HighlightGameplay;
    // Stays None until the player confirms or cancels, so None means that no answer was given.
    Consumes::ResultType Result = Consumes::ResultType::None;
};

/// Asks before a booster is used. It only records the answer; while a tutorial holds the interface it cannot be
/// cancelled.
class TrickConfirmWindow final : public UI::WindowOf<TrickConfirmWindowModel>, public IEventListener {
    ENGINE_TYPE(TrickConfirmWindow, UI::Window)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Subscribe(Handlers& on) override;
    void Expose(Actions& action) override;
    // IsDestroyed() is tested first, so that Owner() is not asked on a destroyed window.
    bool IsListenerActive() const override { return !IsDestroyed() && Owner().IsActiveSelf(); }
    bool IsListenerKilled() const override { return IsDestroyed(); }

private:
    Task<> ShowInitiation(CancellationToken token) override;
    Task<> ShowCompletion(CancellationToken token) override;
    Task<> HideCompletion(CancellationToken token) override;
    void OnReleased() override;
    void OnBackButton() override { Cancel(); }
    void OnCloseClick() override { Cancel(); }
    void OnVeilClick() override;

    // Counts as a cancel only while the board is highlighted, the reverse of OnVeilClick().
    void OnOutsideLevelClick();
    void OnClickConfirm();
    void Cancel();
    void Lift(Entity* element);
    void RemoveHighlights();

    Ref<Entity> _textPanel;
    // Empty when no button is to be lifted.
    std::string _buttonAnchor;
    Audio::AudioReference _sfx;

    Ref<Container> _instantiator;
    Ref<EventDispatcher> _dispatcher;
    Ref<UI::UITutorialLocker> _tutorialLocker;
    // Optional; without it Lift() does nothing.
    Ref<Tutorial::IGuidance> _guidance;
    std::shared_ptr<GameplayHighlighter> _gameplayHighlighter;
    // Kept for as long as the elements are to stay lifted; clearing the list lets them go.
    std::vector<Tutorial::IGuidance::Handle> _highlights;
};

} // namespace Game::CoreKernel::TintroveCore
