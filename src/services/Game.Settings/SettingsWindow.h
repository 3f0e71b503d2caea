/*
 * Declares the settings window and the model that opens it. The model brings the template and the
 * layer, and the window puts itself on that layer as it begins to show. Services come by injection
 * and the visible parts from the template; the switches are left to `SettingsHandles`.
 */
#pragma once

#include "engine/text/Label.h"
#include "foundation/Core.Common/AssetReference.h"
#include "interfaces/Core.Interface.Advert.Banner/IHideBanner.h"
#include "interfaces/Core.Interface.Consent/IConsentManager.h"
#include "interfaces/Core.Interface.Profile/IProfileManager.h"
#include "services/Game.Settings/SettingsHandles.h"
#include "ui/Core.Localization/LocalizationModule.h"
#include "ui/Core.UI/Notices/NoticeController.h"
#include "ui/Core.UI/Veils/UITutorialLocker.h"
#include "ui/Core.UI/Windows/Window.h"
#include "ui/Core.UI/Windows/WindowModel.h"

namespace Game::Settings {

// Adds no data to its base and overrides nothing of `IHideBanner`, so that base only marks the
// model.
class SettingsWindowModel final : public UI::WindowModel, public Advert::IHideBanner {
public:
    // The caller picks the layer: the settings button passes Overlay or UI.
    SettingsWindowModel(const TemplateReference& window, UI::UILayer layer) : WindowModel(window.Guid(), layer) {}
};

class SettingsWindow final : public UI::WindowOf<SettingsWindowModel> {
    ENGINE_TYPE(SettingsWindow, UI::WindowOf<SettingsWindowModel>)

    static constexpr std::string_view TutorialState = "tutorial";
    // The button state used when no tutorial lock holds as the window is initialized.
    static constexpr std::string_view DefaultState = "default";

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Expose(Actions& action) override;

private:
    Task<> OnInitialize() override;
    Task<> ShowInitiation(CancellationToken token) override;
    Task<> ShowCompletion(CancellationToken token) override;
    Task<> HideCompletion(CancellationToken token) override;

    void OnPrivacyPolicy();
    void OnPrivacyManage();
    void OnUserID();
    void OnContactUsClick();
    // A task, unlike the other button actions, because it waits for the window to hide.
    Task<> OnExitClick();

    Ref<EventDispatcher> _dispatcher;
    Ref<IProfileManager> _profileManager;
    Ref<UI::NoticeController> _noticeController;
    Ref<UI::UITutorialLocker> _tutorialLocker;
    // Injected as optional, so test it before each use.
    Ref<IConsentManager> _consentManager;
    Ref<SettingsTracker> _tracker;

    // A template may leave out any of these.
    std::string _contactUrl;
    Ref<Label> _userID;
    Ref<Localization::LocalizationModule> _version;
    Ref<UI::StateViewContainer> _privacyContainer;
    Ref<UI::StateViewContainer> _buttonsContainer;
    Ref<SettingsHandles> _settingsHandles;
};

} // namespace Game::Settings
