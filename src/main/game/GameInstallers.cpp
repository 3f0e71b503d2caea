#include "main/game/GameInstallers.h"

#include "app/Core.ActionQueue/ActionQueue.h"
#include "app/Core.Automation/AutomationEnvironment.h"
#include "app/Core.Cheats/DiagnosticsInstaller.h"
#include "app/Core.GameState/GameStateManager.h"
#include "app/Core.Launcher/Launcher.h"
#include "app/Core.Profile/ProfileLoader.h"
#include "app/Core.Requirements/RequirementsInstaller.h"
#include "app/Core.Setup/SetupManager.h"
#include "app/Core.Transitions/Transitions.h"
#include "app/Core.Triggers/TriggerManager.h"
#include "app/Game/GameInstaller.h"
#include "board/Game.CoreKernel.Tintrove/BoardInstaller.h"
#include "foundation/Core.Cache/CacheManager.h"
#include "foundation/Core.Common/CommonInstaller.h"
#include "fx/Core.Audio/AudioInstaller.h"
#include "fx/Core.Effects/EffectsInstaller.h"
#include "fx/Core.Fly/FlyInstaller.h"
#include "fx/Core.Haptic/HapticManager.h"
#include "fx/Core.Lerp/LerpInstaller.h"
#include "fx/Core.SimpleTaptic/SimpleTapticPlayer.h"
#include "fx/Tools.VFX/VfxInstaller.h"
#include "kernel/Game.CoreKernel.Gameplay/GameplayInstaller.h"
#include "standins/Vibrator/VibratorStandIn.h"
#include "ui/Core.Localization.Balancy/LocalizationBalancyInstaller.h"
#include "ui/Core.Localization/LocalizationInstaller.h"
#include "ui/Core.UI.Text/TextEffectsInstaller.h"
#include "ui/Core.UI/UIInstaller.h"

namespace Game {
namespace {

/// Lets start-up past the services that this build does without.
class AbsentServices final : public Installer, public ISetupable {
public:
    void Install(Container& container) override { container.BindInstance(Share(this)); }
    SetupAttribute Attribute() const override { return {.Grant = {SetupID::LiveOps, SetupID::Consent, SetupID::GDPR}}; }
    Task<bool> Setup() override { co_return true; }
};

} // namespace

ProgramInfo GameProgram() {
    return {"Tintrove", "1.0.0"};
}

Runtime::Installers GameInstallers() {
    Runtime::Installers all;

    // Foundation
    Add<CommonInstaller>(all);
    Add<CacheInstaller>(all);

    // Outside services
    Add<AbsentServices>(all);
    Add<StandIns::VibratorStandInInstaller>(all);

    // The frame
    Add<AutomationInstaller>(all);
    Add<SetupInstaller>(all);
    Add<GameStateInstaller>(all);
    Add<ActionQueueInstaller>(all);
    Add<ProfileInstaller>(all);
    Add<RequirementsInstaller>(all);
    Add<TriggersInstaller>(all);
    Add<TransitionsInstaller>(all);
    Add<DiagnosticsInstaller>(all);

    // Interface and texts
    Add<UI::UIInstaller>(all);
    Add<UI::TextEffectsInstaller>(all);
    Add<Localization::LocalizationInstaller>(all);
    Add<Localization::LocalizationBalancyInstaller>(all);

    // Effects, sound and vibration
    Add<Audio::AudioInstaller>(all);
    Add<Effects::EffectsInstaller>(all);
    Add<Fly::FlyInstaller>(all);
    Add<Lerping::LerpInstaller>(all);
    Add<Haptic::HapticInstaller>(all);
    Add<SimpleTaptic::SimpleTapticPlayerInstaller>(all);
    Add<Tools::VFX::VfxInstaller>(all);

    // The puzzle
    Add<CoreKernel::TintroveCore::GameplayInstaller>(all);

    // The board
    Add<CoreKernel::TintroveCore::BoardInstaller>(all);

    // Economy

    // The map and the auction

    // Tutorials

    // Shop and offers

    // Adverts

    // Live operations

    // App services

    // The game
    Add<GameInstaller>(all);
    Add<LauncherInstaller>(all);

    return all;
}

} // namespace Game
