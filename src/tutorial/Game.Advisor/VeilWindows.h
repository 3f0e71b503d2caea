#pragma once

#include "tutorial/Game.Advisor/HoleImage.h"
#include "tutorial/Game.Advisor/VeilWindowModels.h"
#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"
#include "ui/Core.UI/Windows/Window.h"

namespace Game::Advisor {

/// Darkens the screen. Only its owner hides it: taps are reported, and the back key passes over it.
class BaseVeilWindow : public UI::Window {
    ENGINE_TYPE(BaseVeilWindow, Window)

    void Describe(Fields& field) override;

protected:
    Task<> OnInitialize() override;
    Task<> ShowCompletion(CancellationToken token) override;
    bool SkipBackButton() const final { return true; }
    void OnVeilClick() final;

    Ref<HoleImage> _image;
    Ref<Localization::LocalizationModule> _text;

private:
    BaseVeilWindowModel& VeilModel() const { return static_cast<BaseVeilWindowModel&>(Require(UntypedModel())); }
};

class VeilWindow final : public UI::UIComponentOf<VeilWindowModel, BaseVeilWindow> {
    ENGINE_TYPE(VeilWindow, BaseVeilWindow)
};

class BaseHoleWindow : public BaseVeilWindow {
    ENGINE_TYPE(BaseHoleWindow, BaseVeilWindow)

    void Describe(Fields& field) override;
    void Expose(Actions& action) override;

protected:
    Task<> OnInitialize() override;
    Task<> ShowCompletion(CancellationToken token) override;
    Task<> HideInitiation(CancellationToken token) override;
    virtual void OnRefresh() {}

private:
    HoleWindowModel& HoleModel() const { return static_cast<HoleWindowModel&>(Require(UntypedModel())); }
    void Refresh();
    void PlaceHoles();
    void OnClick();

    std::vector<Ref<RectTransform>> _holes;
};

class HoleWindow final : public UI::UIComponentOf<HoleWindowModel, BaseHoleWindow> {
    ENGINE_TYPE(HoleWindow, BaseHoleWindow)
};

class HoleTextWindow final : public UI::UIComponentOf<HoleTextWindowModel, BaseHoleWindow> {
    ENGINE_TYPE(HoleTextWindow, BaseHoleWindow)

    void Describe(Fields& field) override;

private:
    Task<> ShowCompletion(CancellationToken token) override;
    void OnRefresh() override;
    /// Moves the text off the holes, and its card off the bar of boosters or over it whole, off the screen's title, and
    /// over a scene that the veil leaves clear, off the buttons that show. Whether the card, as placed, still hides one
    /// of those buttons.
    bool KeepTextClearOfHoles();
    void ShowVeil();
    /// Keeps a hasty tap from skipping a text unread.
    Task<> LockInput();

    Ref<RectTransform> _textRect;
    /// The panel of the text, within it.
    Ref<RectTransform> _card;
    Ref<Graphic> _touchZone;
    Ref<UI::StateViewContainer> _stateViewContainer;
    Ref<UI::StateViewContainer> _tapStateViewContainer;
    bool _hidesSeenButton = false;
};

} // namespace Game::Advisor
