#pragma once

#include "interfaces/Game.Interface.Progression/IProgressionManager.h"
#include "services/Core.Notifications/NotificationManager.h"
#include "tutorial/Game.Tutorial.Scripts/GuidedScript.h"

namespace Game::Tutorial {

class NotificationRequestPseudoTutorialConfig final : public TutorialConfigOf<class NotificationRequestPseudoTutorial> {
    ENGINE_TYPE(NotificationRequestPseudoTutorialConfig, TutorialScriptConfig)

    void Describe(Fields& field) override;

    /// The number of levels won.
    int Level = 10;
};

/// Teaches nothing: it holds input until the request for notifications, or any other window, begins to show.
class NotificationRequestPseudoTutorial final
    : public TutorialScriptOf<NotificationRequestPseudoTutorialConfig, GuidedScript> {
    ENGINE_TYPE(NotificationRequestPseudoTutorial, GuidedScript)

    void Inject(Injector& in) override;
    bool CanRun() const override;

private:
    Task<> Step1(CancellationToken token) override;

    Ref<Progression::IProgressionManager> _progressionManager;
    Ref<Notifications::NotificationManager> _notificationManager;
};

} // namespace Game::Tutorial
