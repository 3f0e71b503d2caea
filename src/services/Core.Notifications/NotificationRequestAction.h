/*
 * Declares the action that asks for the permission, along with its window and the key it is queued
 * under. A trigger makes the manager queue the action, and the action calls back into the
 * manager's Register after the window is closed.
 */
#pragma once

#include "app/Core.ActionQueue/QueueAction.h"
#include "economy/Core.Items.UI/ItemsTransactionFly.h"
#include "services/Core.Notifications/NotificationManager.h"
#include "ui/Core.UI/Windows/Window.h"
#include "ui/Core.UI/Windows/WindowManager.h"

namespace Core::Notifications {

struct NotificationsActionPriorities {
    static constexpr std::string_view NotificationRequestAction = "NotificationRequestAction";
};

// Adds nothing to its base, but gives the window below a model type of its own, by which Execute
// shows it.
class NotificationsRequestWindowModel final : public UI::WindowModel {
public:
    using WindowModel::WindowModel;
};

class NotificationsRequestWindow final : public UI::WindowOf<NotificationsRequestWindowModel> {
    ENGINE_TYPE(NotificationsRequestWindow, UI::WindowOf<NotificationsRequestWindowModel>)
};

/// Explains what notifications are for, and then has the phone ask, however that window was closed.
class NotificationRequestAction final : public QueueAction {
    ENGINE_TYPE(NotificationRequestAction, QueueAction)

    void Inject(Injector& in) override;

private:
    Task<> Execute(CancellationToken token) override;

    Ref<NotificationManager> _manager;
    Ref<UI::WindowManager> _windowManager;
    Ref<NotificationsSettings> _settings;
    Ref<NotificationTracker> _tracker;
    // Optional, and so null where nothing provides it; Execute then shows the window without
    // waiting.
    Ref<Items::ItemsTransactionFly> _flights;
};

} // namespace Core::Notifications
