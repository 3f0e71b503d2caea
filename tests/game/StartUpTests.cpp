#include "tests/kit/game/GameTest.h"

namespace {

using namespace Game;

using StartUpTest = Kit::GameTest;

TEST_F(StartUpTest, ReachesTheMap) {
    EXPECT_NE(TryFind("MetaHUD"), nullptr);
}

} // namespace
