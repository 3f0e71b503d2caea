/*
 * Registers the reward types and binds the manager that grants rewards.
 */
#include "economy/Core.Rewards/RewardInstaller.h"

#include "economy/Core.Rewards/RewardManager.h"
#include "economy/Core.Rewards/UI/RewardEntryView.h"
#include "economy/Core.Rewards/UI/RewardIconView.h"
#include "economy/Core.Rewards/UI/RewardScreen.h"
#include "economy/Core.Rewards/UI/RewardTooltipContent.h"

namespace Core::Rewards {

void RewardInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<RewardScreen, RewardEntryView, RewardListView, RewardIconView, RewardTooltipContent>();
    types.AddPolymorphs<RewardProfile>();
}

void RewardInstaller::Install(Container& container) {
    // The manager works from events such as the loaded profile, so it has to exist before anyone
    // asks for it.
    container.Bind<RewardManager>().Eager();
}

} // namespace Core::Rewards
