/*
 * Loads each address of every locator and names those that throw, without stopping at the first;
 * finding no locators at all counts as a failure.
 */
#include "engine/assets/Assets.h"
#include "tests/kit/game/GameTest.h"

namespace {

using namespace Engine;

using AssetTest = Kit::AdminGameTest;

TEST_F(AssetTest, EveryAssetLoads) {
    const auto locators = Assets::Locators();
    ASSERT_FALSE(locators.empty());
    for (const auto& locator : locators) {
        for (const auto& [address, location] : locator->Locations()) {
            EXPECT_NO_THROW(Assets::LoadAny(address)) << address;
        }
    }
}

} // namespace
