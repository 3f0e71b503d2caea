/*
 * Declares the tutorial window and the model that fixes its hint, speaker state and tap behaviour
 * for its lifetime. The window reads the model while showing, and passes taps on the veil to the
 * same handler that other callers can use.
 */
#pragma once

#include "interfaces/Core.Interface.Localization/ILocalizationManager.h"
#include "tutorial/Game.Tutorial/UI/TutorialTextTooltip.h"
#include "ui/Core.UI/Layout/LayoutElementConstraint.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"
#include "ui/Core.UI/Windows/Window.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Game::Tutorial {

/// The names are the states of the window's view.
BOOST_DEFINE_ENUM_CLASS(TutorialWindowState, SpeakerUpLeft, SpeakerDownMiddle, SpeakerDownLeft, WithoutSpeaker)

class TutorialWindowModel final : public UI::WindowModel {
public:
    TutorialWindowModel(std::string hintId, TutorialWindowState state, bool tapToContinue)
        : WindowModel("templates/tutorial/TutorialWindow"),
          HintId(std::move(hintId)),
          State(state),
          TapToContinue(tapToContinue) {}

    // A localization key, turned into text only when the window has been shown.
    const std::string HintId;
    const TutorialWindowState State;
    // When false, taps still complete the text but do not close the window, and the _tapToContinue
    // entity stays inactive.
    const bool TapToContinue;
};

/// A speaker with a typing bubble. The first tap completes the text; the next closes it, if the model allows.
class TutorialWindow final : public UI::WindowOf<TutorialWindowModel> {
    ENGINE_TYPE(TutorialWindow, Window)

    using States = TutorialWindowState;

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;

    // Starts the typing over, with the bubble's greatest width chosen by the state.
    void ShowTooltip(std::string text, States state);
    void OnTapToContinue();
    // Makes the bubble transparent and removes the speaker; the window itself stays open.
    void HideEverything();

private:
    Task<> ShowInitiation(CancellationToken token) override;
    Task<> ShowCompletion(CancellationToken token) override;
    void OnVeilClick() override { OnTapToContinue(); }
    void OnTextShown() { _textShownCompletely = true; }

    Ref<TutorialTextTooltip> _tooltip;
    Ref<UI::StateViewContainer> _stateViewContainer;
    Ref<UI::LayoutElementConstraint> _textLayoutElementConstraint;
    Ref<Entity> _tapToContinue;
    int _maxTooltipWidthWhenSpeakerInTheMiddle = 1200;
    int _maxTooltipWidthWhenSpeakerAtTheTop = 700;
    Audio::AudioReference _tapCloseSound;

    Ref<Localization::ILocalizationManager> _localizationManager;
    // True once the typing has ended by itself or by a tap.
    bool _textShownCompletely = false;
};

} // namespace Game::Tutorial
