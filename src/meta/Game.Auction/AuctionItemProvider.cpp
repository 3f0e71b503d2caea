/*
 * Takes the catalogue of finds by injection and draws random finds from it.
 */
#include "meta/Game.Auction/AuctionItemProvider.h"

#include "engine/platform/Random.h"

namespace Game::Auction {

void AuctionItemProvider::Inject(Injector& in) {
    // The base class must receive its own references as well, such as the profile manager that
    // GetProfile uses.
    Super::Inject(in);
    in(_config);
}

// An empty catalogue is answered first, since a range from 0 to 0 holds no index to draw. With
// three finds the range is given as 0 and 3, for the indices 0 to 2.
Items::ItemReference AuctionItemProvider::GetRandomItem() const {
    const Items::ItemList& items = _config->Items;
    return items.empty() ? Items::ItemReference()
                         : At(items, Random::Shared().Range(0, static_cast<int>(items.size())));
}

} // namespace Game::Auction
