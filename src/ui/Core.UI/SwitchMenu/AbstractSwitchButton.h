#pragma once

#include "engine/scene/WiredEvent.h"
#include "interfaces/Core.Interface.Audio/IAudioManager.h"
#include "ui/Core.UI/StateViews/StateViewContainer.h"

namespace Core::UI {

class SwitchMenu;

/// Base of the tabs of a `SwitchMenu`. A tab shows and hides its own screen. Its button is wired to "Switch".
class AbstractSwitchButton : public Component {
    ENGINE_TYPE(AbstractSwitchButton, Component)

    static constexpr std::string_view ACTIVE = "active";
    static constexpr std::string_view INACTIVE = "inactive";
    /// The menu's own sorting layer; any other lifts it.
    static constexpr std::string_view BaseLayer = "UI";

    void Describe(Fields& field) override;
    void Inject(Injector& in) override { in.Optional(_audioManager); }
    void Expose(Actions& action) override;

    void Initialize(SwitchMenu& menu);
    /// The menu's sorting layer while this tab is shown.
    const std::string& SortingLayer() const { return _sortingLayer; }

    void Switch();
    /// To the menu's default tab.
    void Return();
    void SetActive(bool active);

    /// Asked before any other tab is hidden: a tab that will not be entered now says so here, and the menu stays on
    /// the tab that it shows.
    virtual bool Refuses() { return false; }
    // False refuses. Either may put in `task` what the menu should wait for.
    virtual bool Show(Task<>& task) = 0;
    /// Asked of every other tab, shown or not, when the menu changes tab.
    virtual bool Hide(Task<>& task) = 0;

    /// The highlight sets off towards this tab.
    virtual void OnStartTransitionShow() {}
    /// The highlight sets off towards another.
    virtual void OnStartTransitionHide() {}

private:
    Ref<Audio::IAudioManager> _audioManager;
    Ref<StateViewContainer> _container;
    std::string _sortingLayer{BaseLayer};
    Audio::AudioReference _soundShow;
    Audio::AudioReference _soundHide;
    Ref<SwitchMenu> _switch;
    bool _active = false;
};

/// A tab with a badge, which takes one place while the tab is shown and another while it is not.
class BadgedSwitchButton : public AbstractSwitchButton {
    ENGINE_TYPE(BadgedSwitchButton, AbstractSwitchButton)

    void Describe(Fields& field) override;

    void OnStartTransitionShow() override { MoveBadge(_activeNotificationPosition); }
    void OnStartTransitionHide() override { MoveBadge(_inactiveNotificationPosition); }

protected:
    virtual RectTransform& Badge() = 0;

private:
    void MoveBadge(Vec2 position);

    Vec2 _inactiveNotificationPosition{122, 122};
    Vec2 _activeNotificationPosition{203, 122};
};

/// A tab without a screen of its own, which never refuses.
class SwitchButton final : public AbstractSwitchButton {
    ENGINE_TYPE(SwitchButton, AbstractSwitchButton)

    bool Show(Task<>&) override { return true; }
    bool Hide(Task<>&) override { return true; }
};

} // namespace Core::UI
