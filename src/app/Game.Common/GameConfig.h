/*
 * Lets an asset name the items that the game treats as its hard currency and its lives.
 */
#pragma once

#include "economy/Core.Items/Item.h"

namespace Game {

class GameConfig final : public Asset {
    ENGINE_TYPE(GameConfig, Asset)

    void Describe(Fields& field) override {
        field("Hard", Hard);
        field("Life", Life);
    }

    Items::ItemReference Hard;
    Items::ItemReference Life;
};

} // namespace Game
