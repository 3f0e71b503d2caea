/*
 * Declares the window in which the player picks one of two profiles, and the one that points to
 * the store when the server's profile cannot be taken. Both get the conflict through their models,
 * which hold a copy of it, so a later change to the manager's open conflict does not alter what a
 * window shows. The profiles behind the copy are still shared.
 */
#pragma once

#include "foundation/Core.Common/StoreConfig.h"
#include "liveops/Core.Profile.Sync/SyncManager.h"
#include "liveops/Core.Profile.Sync/SynchroProfileView.h"
#include "liveops/Core.Profile.Sync/SynchroTracker.h"
#include "ui/Core.UI/Windows/Window.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Core::Sync {

// The callback may be empty. It runs after the choice is submitted and before the window hides.
class SynchroWindowModel final : public UI::WindowModel {
public:
    explicit SynchroWindowModel(Sync::Synchro synchro, std::function<void(SynchroResult)> callback = {})
        : WindowModel("templates/sync/SynchroWindow"), Synchro(std::move(synchro)), Callback(std::move(callback)) {}

    // The type is written with `Sync::` because the member takes the type's own name within this
    // class.
    const Sync::Synchro Synchro;
    const std::function<void(SynchroResult)> Callback;
};

/// Closes only on a choice that the player has confirmed.
class SynchroWindow final : public UI::WindowOf<SynchroWindowModel> {
    ENGINE_TYPE(SynchroWindow, UI::WindowOf<SynchroWindowModel>)

    void Describe(Fields& field) override;
    void Inject(Injector& in) override;
    void Expose(Actions& action) override;

private:
    Task<> OnInitialize() override;
    void OnBackButton() override {}
    void OnVeilClick() override {}
    void OnCloseClick() override {}

    // No version check as on the server's side: this profile is already the one in play.
    void OnClickDevice() { Confirm(SynchroResult::Device).Forget(); }
    void OnClickServer();
    Task<> Confirm(SynchroResult result);
    // `synchro` serves only the tracking and the log; the manager is told which side won and acts
    // on its own open conflict.
    void Submit(const Synchro& synchro, SynchroResult result);

    Ref<SyncManager> _syncManager;
    Ref<UI::WindowManager> _windowManager;
    Ref<SynchroTracker> _tracker;
    Ref<SynchroProfileView> _deviceView;
    Ref<SynchroProfileView> _serverView;
    // True from a click until the confirmation is declined or this window has hidden.
    bool _confirming = false;
};

class SynchroUpdateWindowModel final : public UI::WindowModel {
public:
    explicit SynchroUpdateWindowModel(Sync::Synchro synchro)
        : WindowModel("templates/sync/SynchroUpdateWindow"), Synchro(std::move(synchro)) {}

    const Sync::Synchro Synchro;
};

/// Sends the player to the store, for a profile that another version of the game has saved.
class SynchroUpdateWindow final : public UI::WindowOf<SynchroUpdateWindowModel> {
    ENGINE_TYPE(SynchroUpdateWindow, UI::WindowOf<SynchroUpdateWindowModel>)

    void Inject(Injector& in) override;
    void Expose(Actions& action) override;

private:
    Task<> OnInitialize() override;
    void OnClickGoToStore();

    Ref<SynchroTracker> _tracker;
    Ref<StoreConfig> _config;
};

} // namespace Core::Sync
