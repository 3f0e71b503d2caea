/*
 * Names the program for the engine and lists the modules that make up the player's build. Each
 * call to Add creates one installer and appends it, so the order of the lines below is the order
 * of the list, and with it the order of binding. The admin build calls the same function and adds
 * its own modules around the result, so a module added here lands in both builds.
 */
#include "main/game/GameInstallers.h"

#include "adverts/Core.Advert.Banner/BannerInstaller.h"
#include "adverts/Core.Advert/AdvertInstaller.h"
#include "adverts/Core.Applovin/ApplovinLoader.h"
#include "adverts/Game.Advert.Bank/BankAdvertInstaller.h"
#include "adverts/Game.Advert.Interstitial/InterstitialInstaller.h"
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
#include "economy/Core.Items.UI/ItemsUIInstaller.h"
#include "economy/Core.Items/ItemsInstaller.h"
#include "economy/Core.Rewards/RewardInstaller.h"
#include "economy/Game.CoreKernel.FeatureUnlock/FeatureUnlockManager.h"
#include "economy/Game.CoreKernel.Tricks/TricksInstaller.h"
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
#include "liveops/Core.BalancyClient/BalancyInstaller.h"
#include "liveops/Core.Calendar/CalendarManager.h"
#include "liveops/Core.Profile.Balancy/ProfileParser.h"
#include "liveops/Core.Profile.Sync/ProfileSyncInstaller.h"
#include "liveops/Core.RemoteConfig/RemoteConfigRepository.h"
#include "liveops/Core.Tovarin/TovarinManager.h"
#include "liveops/Game.Bank.Balancy/BalancyBankStore.h"
#include "liveops/Game.ExportedContent/ContentFactory.h"
#include "liveops/Game.ExtendedContent/ECInstaller.h"
#include "liveops/Game.LoadableContent/LCInstaller.h"
#include "meta/Game.Auction/AuctionInstaller.h"
#include "meta/Game.Auction/AuctionItemsInstaller.h"
#include "meta/Game.Pawnshop/PawnshopInstaller.h"
#include "meta/Game.Progression/ProgressionInstaller.h"
#include "meta/Game.Saga/SagaInstaller.h"
#include "services/Core.Analytics/AnalyticsInstaller.h"
#include "services/Core.AppsFlyer/AppsFlyerInstaller.h"
#include "services/Core.Firebase/FirebaseManager.h"
#include "services/Core.GDPR/GDPRManager.h"
#include "services/Core.HardSoftUpdate/HardSoftUpdateManager.h"
#include "services/Core.Notifications/NotificationInstaller.h"
#include "services/Game.Funnel/FunnelTracker.h"
#include "services/Game.Quit/QuitManager.h"
#include "services/Game.RateUs/RateUsManager.h"
#include "services/Game.Settings/SettingsInstaller.h"
#include "shop/Core.Purchasing/PurchasingInstaller.h"
#include "shop/Game.Bank.Offer/BankOfferInstaller.h"
#include "shop/Game.Bank/BankInstaller.h"
#include "shop/Game.Offers.Advert/AdvertOfferInstaller.h"
#include "shop/Game.Offers/OfferInstaller.h"
#include "shop/Game.Offers/UI/OfferUIInstaller.h"
#include "standins/Common/StandInStore.h"
#include "standins/Installer/StandInsInstaller.h"
#include "standins/Vibrator/VibratorStandIn.h"
#include "tutorial/Game.Advisor/AdvisorInstaller.h"
#include "tutorial/Game.Tutorial.Scripts/TutorialScriptsInstaller.h"
#include "tutorial/Game.Tutorial/TutorialInstaller.h"
#include "ui/Core.Localization.Balancy/LocalizationBalancyInstaller.h"
#include "ui/Core.Localization/LocalizationInstaller.h"
#include "ui/Core.UI.Text/TextEffectsInstaller.h"
#include "ui/Core.UI/UIInstaller.h"

namespace Game {

ProgramInfo GameProgram() {
    // The build reads the version from assets/settings/BuildConstants.json, which the game reads at run time.
    return {.Title = "Tintrove",
            .Version = TINTROVE_VERSION,
            .LaunchColor = Color::Hex(0x241B4A),
            .Folders = {std::string(StandIns::StandInStore::FolderName)}};
}

// Makes fresh installers on each call, so a caller may insert into or append to its list without
// touching another's. Nothing is installed here: the functions of the modules run later, when the
// engine walks the list. Moving a line between groups changes the binding order, not just the
// layout.
Runtime::Installers GameInstallers() {
    Runtime::Installers all;

    // Foundation
    Add<CommonInstaller>(all);
    Add<CacheInstaller>(all);

    // Outside services
    Add<StandIns::VibratorStandInInstaller>(all);
    Add<StandIns::StandInsInstaller>(all);

    // The frame
    Add<AutomationInstaller>(all);
    Add<SetupInstaller>(all);
    Add<GameStateInstaller>(all);
    Add<ActionQueueInstaller>(all);
    Add<ProfileInstaller>(all);
    Add<RequirementsInstaller>(all);
    Add<TriggersInstaller>(all);
    Add<TransitionsInstaller>(all);
    // Comes from the cheats folder, yet is part of the player's build too; the admin panel itself
    // is added only by the admin list.
    Add<DiagnosticsInstaller>(all);

    // Interface and texts
    Add<UI::UIInstaller>(all);
    Add<UI::TextEffectsInstaller>(all);
    Add<Localization::LocalizationInstaller>(all);
    // A second localization module, kept in a folder of its own apart from the general one above.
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
    Add<Items::ItemsInstaller>(all);
    Add<Items::ItemsUIInstaller>(all);
    Add<Rewards::RewardInstaller>(all);
    Add<FeatureUnlock::FeatureUnlockInstaller>(all);
    Add<Tricks::TricksTypesInstaller>(all);
    // Listed with the economy, though its code lies in the meta folder beside the map and the
    // auction.
    Add<Progression::ProgressionInstaller>(all);

    // The map and the auction
    Add<Pawnshop::PawnshopInstaller>(all);
    Add<Saga::SagaProjectInstaller>(all);
    // Covers what the auction needs outside the map's scene: the registered types, the proxy and
    // the notification producer. The manager and the trade controller are bound by
    // AuctionInstaller, which is absent from this list because it belongs to the scene.
    Add<Auction::AuctionProjectInstaller>(all);
    // Binds the finds, their provider and the inventory controller. It stands apart from the
    // auction's own module because levels need the finds as well; the auction's manager in turn
    // takes its inventory controller from here, so dropping this line breaks both.
    Add<Auction::AuctionItemsInstaller>(all);

    // Tutorials
    Add<Advisor::AdvisorInstaller>(all);
    Add<Tutorial::TutorialInstaller>(all);
    Add<Tutorial::TutorialScriptsInstaller>(all);

    // Shop and offers
    Add<Purchasing::PurchasingInstaller>(all);
    Add<Bank::BankInstaller>(all);
    // Its code lies with the live operations, but it is listed beside the bank that it belongs to
    // by namespace.
    Add<Bank::BalancyBankInstaller>(all);
    Add<Offers::OfferSettingsInstaller>(all);
    Add<Offers::OfferInstaller>(all);
    Add<Offers::OfferUIInstaller>(all);
    // Of the bank's namespace, but listed after the offers' own modules.
    Add<Bank::BankOfferInstaller>(all);

    // Adverts
    Add<Advert::AdvertInstaller>(all);
    Add<Advert::BannerInstaller>(all);
    Add<Bank::BankAdvertInstaller>(all);
    Add<Interstitial::InterstitialInstaller>(all);
    Add<Applovin::ApplovinInstaller>(all);
    // Of the offers' namespace and the shop's folder, but listed with the adverts, after their
    // other modules.
    Add<Offers::AdvertOfferInstaller>(all);

    // Live operations
    Add<BalancyClient::BalancyInstaller>(all);
    Add<RemoteConfigInstaller>(all);
    Add<Sync::ProfileSyncInstaller>(all);
    Add<Sync::ProfileBalancyInstaller>(all);
    Add<Calendar::CalendarInstaller>(all);
    Add<Tovarin::TovarinInstaller>(all);
    Add<ExportedContent::ContentInstaller>(all);
    Add<LoadableContent::LCInstaller>(all);
    Add<ExtendedContent::ECInstaller>(all);

    // App services
    Add<GDPR::GDPRInstaller>(all);
    Add<Analytics::AnalyticsInstaller>(all);
    Add<Funnel::FunnelInstaller>(all);
    Add<Firebase::FirebaseInstaller>(all);
    Add<AppsFlyer::AppsFlyerInstaller>(all);
    Add<Notifications::NotificationInstaller>(all);
    Add<Quit::QuitInstaller>(all);
    Add<Settings::SettingsInstaller>(all);
    Add<HardSoftUpdate::HardSoftUpdateInstaller>(all);
    Add<RateUs::RateUsInstaller>(all);

    // The game
    Add<GameInstaller>(all);
    // Last in the player's build. In the admin build the tools follow it, so nothing may count on
    // the launcher being the final entry of the list.
    Add<LauncherInstaller>(all);

    return all;
}

} // namespace Game
