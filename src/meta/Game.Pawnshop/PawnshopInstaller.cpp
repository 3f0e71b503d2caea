/*
 * Registers the pawnshop's config and profile types, then binds the loaded config and the manager
 * that has it injected.
 */
#include "meta/Game.Pawnshop/PawnshopInstaller.h"

#include "meta/Game.Pawnshop/PawnshopManager.h"

namespace Game::Pawnshop {

void PawnshopInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<PawnshopItemConfig>();
    types.AddPolymorphs<PawnshopProfile>();
}

void PawnshopInstaller::Install(Container& container) {
    container.BindInstance(Assets::Load<PawnshopItemConfig>("settings/saga/PawnshopItemConfig"));
    container.Bind<PawnshopManager>().Eager();
}

} // namespace Game::Pawnshop
