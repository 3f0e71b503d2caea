/*
 * Declares the queue step that puts a profile conflict before the player, and the priority name
 * that goes with it.
 */
#pragma once

#include "app/Core.ActionQueue/QueueAction.h"
#include "liveops/Core.Profile.Sync/SyncManager.h"
#include "liveops/Core.Profile.Sync/SynchroTracker.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Core::Sync {

struct ProfileSyncQueueActionPriorities {
    static constexpr std::string_view Synchronize = "Synchronize";
};

/// Holds the queue until the player has chosen a profile.
class SynchroQueueAction final : public QueueAction {
    ENGINE_TYPE(SynchroQueueAction, QueueAction)

    void Inject(Injector& in) override;

private:
    // The returned task lasts until the window has hidden or `token` is cancelled.
    Task<> Execute(CancellationToken token) override;

    Ref<UI::WindowManager> _windowManager;
    Ref<SyncManager> _syncManager;
    Ref<SynchroTracker> _tracker;
};

} // namespace Core::Sync
