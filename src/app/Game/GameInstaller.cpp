/*
 * Registers the game's types and binds its services into the container. Types registered by name
 * can be looked up at run time, while the bindings supply services such as the starter, the state
 * gateway and the triggers. The profile migrations are put together here as well, as a list of
 * versions, each with the function that brings a profile up to it.
 */
#include "app/Game/GameInstaller.h"

#include "app/Core.Profile/ProfileMigration.h"
#include "app/Game.Common/FlyTransformFollower.h"
#include "app/Game.Common/GameItemConfig.h"
#include "app/Game/Core/CameraWidthKeeper.h"
#include "app/Game/Core/CoreAdminControl.h"
#include "app/Game/Core/CoreHUD.h"
#include "app/Game/Core/CoreInstaller.h"
#include "app/Game/Core/CoreState.h"
#include "app/Game/GameAnalyticsParametersProvider.h"
#include "app/Game/GameStarter.h"
#include "app/Game/GameStateGateway.h"
#include "app/Game/GameTriggers.h"
#include "app/Game/LoadingTracker.h"
#include "app/Game/Meta/MetaHUD.h"
#include "app/Game/Meta/MetaInstaller.h"
#include "app/Game/ProgressProfileView.h"
#include "liveops/Core.Calendar/CalendarProfile.h"
#include "meta/Game.Auction/AuctionProfile.h"
#include "meta/Game.Pawnshop/PawnshopProfile.h"

namespace Game {
namespace {

using ProfileSteps = MigrationSteps<std::shared_ptr<Profile>>;

/// What each release changed in what it stores.
ProfileSteps DataMigrations() {
    // Each step changes the profile in place and returns the same pointer as an already finished
    // task, so nothing is copied and nothing waits.
    return {{Version{1, 1, 0},
             [](std::shared_ptr<Profile> profile) {
                 // Find gives a range to loop over, so a profile that holds no pawnshop data
                 // passes through this step unchanged. The two later steps work the same way for
                 // their own data.
                 for (const auto& pawnshop : profile->Find<Pawnshop::PawnshopProfile>()) {
                     pawnshop->FromLocalClock();
                 }
                 return Task<std::shared_ptr<Profile>>::FromResult(std::move(profile));
             }},
            {Version{1, 2, 0},
             [](std::shared_ptr<Profile> profile) {
                 for (const auto& auction : profile->Find<Auction::AuctionProfile>()) {
                     auction->FromLocalClock();
                 }
                 return Task<std::shared_ptr<Profile>>::FromResult(std::move(profile));
             }},
            {Version{1, 3, 0}, [](std::shared_ptr<Profile> profile) {
                 for (const auto& calendar : profile->Find<Core::Calendar::CalendarProfile>()) {
                     calendar->FromLocalClock();
                 }
                 return Task<std::shared_ptr<Profile>>::FromResult(std::move(profile));
             }}};
}

} // namespace

void GameInstaller::RegisterTypes(TypeRegistry& types) {
    // GameStateGateway looks the level state up by name in the type registry and throws when it
    // finds none. MetaState is not in these lists; the gateway and the starter enter it by its
    // type.
    types.Add<ProgressProfileView, CoreState, CoreInstaller, CoreHUD, CoreAdminControl, CameraWidthKeeper>();
    types.Add<MetaInstaller, MetaHUD, FlyTransformFollower, GameConfig, GameItemConfig>();
}

void GameInstaller::Install(Container& container) {
    container.BindDefault<GameConfig>([] { return Assets::Load<GameConfig>("settings/app/GameConfig"); });
    container.Bind<GameStarter>();
    container.Bind<GameStateGateway>();
    // Made eagerly, as is the tracker below, which logs its first stage on injection and then
    // listens for start-up signals. Made only on demand, it would report that stage late and could
    // miss signals.
    container.Bind<GameAnalyticsParametersProvider>().Eager();
    container.Bind<LoadingTracker>().Eager();
    container.Bind<ProfileDataMigration>(DataMigrations());
    container.Bind<ProfileJsonMigration>();
    container.Bind<ItemChangedTrigger>();
    container.Bind<OfferFulfillTrigger>();
}

} // namespace Game
