/*
 * Builds the tutorial section of the cheat menu from the manager's state at the time of the call.
 * The buttons reach the manager later through this provider, so it must still exist when one is
 * pressed.
 */
#include "tutorial/Game.Tutorial/TutorialCheatsProvider.h"

#include "app/Core.Cheats/CheatItems.h"

namespace Game::Tutorial {

std::vector<CheatList> TutorialCheatsProvider::Cheats() {
    using namespace Core::Cheats;
    CheatItems resets;
    for (const auto& tutorials : {_manager->GetActiveTutorials(), _manager->GetCompletedTutorials()}) {
        for (const DescriptorPtr& tutorial : tutorials) {
            resets.push_back(Hiding(tutorial->Name(), [this, tutorial] { _manager->RestartTutorial(tutorial); }));
        }
    }
    return {{"Tutorial",
             {
                 Make<Checkbox>("Enabled", TutorialManager::IsEnabled(), [this](bool on) { return SetEnabled(on); }),
                 Hiding("Skip", [this] { _manager->SkipRunning(); }),
                 Hiding("Complete All", [this] { _manager->CompleteAll(); }),
                 Column("Reset", std::move(resets)),
             }}};
}

bool TutorialCheatsProvider::SetEnabled(bool enabled) {
    TutorialManager::SetEnabled(enabled);
    // A manager reads the switch only when it is injected, so switching off must also end existing
    // scripts, while switching on creates none here.
    if (!enabled) {
        _manager->TerminateAll();
    }
    return enabled;
}

} // namespace Game::Tutorial
