#include "tutorial/Game.Tutorial.Scripts/Map/NotificationRequestPseudoTutorial.h"

#include "engine/tasks/FrameLoop.h"

namespace Game::Tutorial {

void NotificationRequestPseudoTutorialConfig::Describe(Fields& field) {
    field("_level", Level);
    Super::Describe(field);
}

void NotificationRequestPseudoTutorial::Inject(Injector& in) {
    Super::Inject(in);
    in(_progressionManager);
    in(_notificationManager);
}

bool NotificationRequestPseudoTutorial::CanRun() const {
    return _progressionManager->GlobalLevelID() == Config().Level && _notificationManager->IsRequestDue();
}

Task<> NotificationRequestPseudoTutorial::Step1(CancellationToken token) {
    // No request comes on a visit that begins with start-up, or that has had its share of pop-ups.
    constexpr double PatienceSeconds = 2;
    BlockInput();
    co_await WaitForHUD(token);
    const double deadline = Time::Elapsed() + PatienceSeconds;
    co_await Until([&] { return _windowManager->IsAnyOpened() || Time::Elapsed() >= deadline; }, token);
}

} // namespace Game::Tutorial
