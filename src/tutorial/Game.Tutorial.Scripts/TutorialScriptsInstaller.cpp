/*
 * Adds the config types of the level, map and auction tutorials to the type registry. Only configs
 * are listed, not scripts: a config such as TutorialCoreNotWinConfig names its script through
 * TutorialConfigOf.
 */
#include "tutorial/Game.Tutorial.Scripts/TutorialScriptsInstaller.h"

#include "engine/fields/TypeRegistry.h"
#include "tutorial/Game.Tutorial.Scripts/Auction/TutorialAuctionAppraiser.h"
#include "tutorial/Game.Tutorial.Scripts/Auction/TutorialAuctionFirst.h"
#include "tutorial/Game.Tutorial.Scripts/Level/GuidedMoves.h"
#include "tutorial/Game.Tutorial.Scripts/Level/TapHints.h"
#include "tutorial/Game.Tutorial.Scripts/Level/TutorialCoreNotWin.h"
#include "tutorial/Game.Tutorial.Scripts/Map/LossTutorials.h"
#include "tutorial/Game.Tutorial.Scripts/Map/NotificationRequestPseudoTutorial.h"
#include "tutorial/Game.Tutorial.Scripts/Map/TutorialMetaCity.h"
#include "tutorial/Game.Tutorial.Scripts/Map/TutorialMetaMap.h"
#include "tutorial/Game.Tutorial.Scripts/Map/TutorialMetaPlayButton.h"

namespace Game::Tutorial {

// The using directives sit inside the function so that the names of three namespaces do not spill
// into the rest of the file.
void TutorialScriptsInstaller::RegisterTypes(TypeRegistry& types) {
    using namespace CoreKernel::TintroveCore::Tutorials;
    using namespace Saga;
    using namespace Auction::Tutorials;
    types.Add<TutorialCoreBlocksConfig, TutorialCoreSafeConfig, TutorialCoreTimerConfig, TutorialCoreLayerConfig,
              TutorialCoreLockkeyConfig, TutorialCoreFreezeConfig, TutorialCoreGumConfig, TutorialCoreBombConfig,
              TutorialCoreFreeExitConfig, TutorialCoreNotWinConfig>();
    // The shared bases MapScript and LossScript have no config of their own, so only the tutorials
    // built on them appear here.
    types.Add<TutorialMetaPlayButtonConfig, TutorialMetaCityConfig, TutorialMetaMapConfig, TutorialMetaNotWinConfig,
              TutorialMetaLoseConfig, NotificationRequestPseudoTutorialConfig>();
    types.Add<TutorialAuctionFirstConfig, TutorialAuctionAppraiserConfig>();
}

} // namespace Game::Tutorial
