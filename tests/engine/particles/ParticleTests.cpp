/*
 * Builds particle systems from JSON, lets time pass, and checks how many particles there are or
 * which pixels they paint. Simulate advances one system by a given time, while Step and RunFor run
 * frames. The drawn checks list points with the colour expected there, chosen close to the edges
 * of a particle on either side.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/tasks/FrameLoop.h"
#include "tests/kit/PixelTest.h"

namespace Engine {
namespace {

class ParticleTest : public Kit::PixelTest {
protected:
    ParticleSystem& Make(std::string_view settings, std::string_view renderer = "") {
        const std::string json = fmt::format(
            R"({{"position": [50, 50, 0], "ParticleSystem": {{{}}}, "ParticleRenderer": {{{}}}}})", settings, renderer);
        return *Build(json).GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleTest, EmitsByRateAndInBursts) {
    // A cycle lasts one second. Rate 10.5 without a loop stops after 10, and the looping bursts
    // give 4 + 3 + 4 + 3 + 4 = 18 by 2.2 s.
    const struct {
        const char* settings;
        float seconds;
        std::size_t count;
    } cases[] = {
        {R"("rate": 10)", 0.55f, 5},
        {R"("rate": 10.5)", 3, 10},
        {R"("rate": 10, "loop": true)", 3.05f, 30},
        {R"("rate": 10, "loop": true, "prewarm": true)", 0.05f, 10},
        {R"("rate": 10, "startDelay": 1)", 1.25f, 2},
        {R"("bursts": [{"count": 4}, {"time": 0.5, "count": 3}])", 0.4f, 4},
        {R"("bursts": [{"count": 4}, {"time": 0.5, "count": 3}])", 3, 7},
        {R"("bursts": [{"count": 4}, {"time": 0.5, "count": 3}], "loop": true)", 2.2f, 18},
        {R"("rate": 1e30, "maxParticles": 6)", 1, 6},
        {R"("rate": 10, "playOnEnable": false)", 1, 0},
    };
    for (const auto& [settings, seconds, count] : cases) {
        ParticleSystem& system = Make(fmt::format(R"("lifetime": 100, {})", settings));
        system.Simulate(seconds);
        // These frames must add nothing: Simulate leaves the system paused.
        Step(30);
        EXPECT_EQ(system.Particles().size(), count) << settings << " after " << seconds;
    }
}

TEST_F(ParticleTest, StoppingLetsThemRunOutAndReachesTheChildren) {
    ParticleSystem& parent = Make(R"("rate": 60, "loop": true)");
    ParticleSystem& child = Make(R"("rate": 60, "loop": true, "lifetime": 0.5)");
    child.Owner().SetParent(&parent.Owner());
    RunFor(1);
    parent.Stop();
    // Longer than the child's lifetime of 0.5 s: had Stop missed the child, its loop would keep it
    // alive.
    RunFor(0.6);
    EXPECT_TRUE(parent.IsAlive());
    EXPECT_FALSE(child.IsAlive());

    Time::SetScale(0);
    RunFor(1);
    EXPECT_TRUE(parent.IsAlive());
    parent.Owner().SetActive(false);
    EXPECT_FALSE(parent.IsAlive()) << "a pooled effect comes back clean";
}

TEST_F(ParticleTest, TrailStaysBehindInTheWorld) {
    ParticleSystem& trail = Make(R"("space": "World", "loop": true, "rateOverDistance": 0.1, "size": 2)");
    trail.Owner().SetLocalScale(2);
    Step();
    trail.Owner().SetPosition(Vec2(80, 50));
    Step();
    // Stopped first, so that the jump to the origin leaves no new particles.
    trail.Stop();
    trail.Owner().SetPosition(Vec2(0, 0));
    // Moving 30 units at 0.1 a unit leaves particles at x = 60, 70 and 80. Size 2 at scale 2 makes
    // them 4 wide, so 61 is covered and 65 is not.
    EXPECT_TRUE(Shows({{61, 51, White}, {65, 50, Black}, {70, 50, White}, {80, 50, White}}));
}

TEST_F(ParticleTest, MovesGrowsAndFadesOverItsLife) {
    ParticleSystem& system =
        Make(R"("playOnEnable": false, "lifetime": 2, "speed": 30, "size": 20, "colors": ["#FFFF00"],
        "shape": {"direction": 0, "spread": 0}, "sizeOverLifetime": [[0, 0], [1, 1]],
        "colorOverLifetime": [{"time": 0, "color": "#FFFFFF"}, {"time": 1, "color": "#00FFFF"}])",
             R"("mode": "Stretch", "lengthScale": 3)");
    system.Emit(1);
    system.Simulate(1);
    const Color halfway{0.5f, 1, 0};
    // At half its life the particle is at 50 + 30 = 80 and 10 wide. Stretched to 30, it reaches
    // from 55 to 85, with its front half a width ahead of its position.
    EXPECT_TRUE(Shows({{84, 54, halfway}, {86, 50, Black}, {80, 56, Black}, {56, 50, halfway}, {54, 50, Black}}));
}

TEST(ParticleSheet, PlaysRowsFromTheBottom) {
    ParticleSheet sheet{.Columns = 4, .Rows = 2};
    // Frame 4 of 8 opens the second row, at y = 0.5.
    EXPECT_EQ(sheet.FrameAt(0.5f), (Rect{0, 0.5f, 0.25f, 0.5f}));
    sheet.Row = 1;
    sheet.Cycles = 2;
    // One row of 4 frames played twice: 0.8 * 2 = 1.6, and 0.6 of 4 frames is column 2, at x =
    // 0.5.
    EXPECT_EQ(sheet.FrameAt(0.8f), (Rect{0.5f, 0.5f, 0.25f, 0.5f}));
}

} // namespace
} // namespace Engine
