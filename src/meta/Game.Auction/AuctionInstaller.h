/*
 * Declares the auction's two installers, split so that services which outlive the map's scene are
 * bound apart from those that go with it.
 */
#pragma once

#include "engine/injection/Installer.h"
#include "foundation/Core.Common/Common.h"

namespace Game::Auction {

class AuctionProjectInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

/// For the map's scene.
class AuctionInstaller final : public Installer {
    ENGINE_TYPE(AuctionInstaller, Installer)

    void Install(Container& container) override;
};

} // namespace Game::Auction
