/*
 * Checks the ends of Range: the integer form leaves its upper end out, while the float form may
 * reach both.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace Engine {
namespace {

TEST(Random, IntegersStopShortOfTheTopAndFloatsStayWithinBothEnds) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        seen.insert(random.Range(-2, 3));
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // Equal ends give that value back, though no integer lies between them and below the top.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::min()),
              std::numeric_limits<int>::min());
    // This range holds 2^32 - 1 values, more than an int can count.
    const int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());

    float lowest = 1;
    float highest = 0;
    for (int i = 0; i < 200'000; ++i) {
        const float value = random.Range(0.f, 1.f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_GE(lowest, 0.f);
    EXPECT_LE(highest, 1.f);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

} // namespace
} // namespace Engine
