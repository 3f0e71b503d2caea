#pragma once

#include "engine/injection/Installer.h"
#include "foundation/Core.Common/Common.h"

namespace Game::Auction {

/// The finds and their inventory, which levels need as well as the auction.
class AuctionItemsInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Game::Auction
