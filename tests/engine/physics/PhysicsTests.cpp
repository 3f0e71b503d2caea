/*
 * Checks how square blocks with rounded corners move, stop and slide against one another. Box
 * makes a collider without a body, Block adds the body, and Push drives it by setting its velocity
 * before every frame. Positions are compared in cells, where a block is 0.96 wide and two that
 * touch side by side have centres 0.96 apart. The limits in the tests follow from these sizes, so
 * changing Side or Radius means working them out again.
 */
#include "engine/physics/Physics.h"
#include "tests/kit/EngineTest.h"

namespace Engine {
namespace {

/// A cell of the board, and a block's proportions in it.
constexpr float Cell = 1;
constexpr float Radius = 0.14f * Cell;
constexpr float Side = 0.96f * Cell;

class PhysicsTest : public Kit::EngineTest {
protected:
    static Entity& Box(Vec2 cell, Entity* parent = nullptr) {
        Entity& entity = Entity::Create("Box", parent);
        entity.SetPosition(cell * Cell);
        auto& collider = entity.AddComponent<BoxCollider>();
        // The edge radius adds to the size on all sides: 0.68 + 2 * 0.14 = 0.96.
        collider.SetSize(Vec2(Side - 2 * Radius));
        collider.SetEdgeRadius(Radius);
        return entity;
    }

    static Body& Block(Vec2 cell, BodyType type = BodyType::Dynamic) {
        Body& body = Box(cell).AddComponent<Body>();
        body.SetType(type);
        return body;
    }

    static Vec2 CellOf(const Body& body) { return body.Owner().Position() / Cell; }

    /// In cells a second, set anew each frame as a drag does.
    void Push(Body& body, Vec2 velocity, double seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / FrameSeconds); ++frame) {
            body.SetVelocity(velocity * Cell);
            Step();
        }
    }
};

TEST_F(PhysicsTest, ABlockSlidesIntoAGapFromAQuarterCellOffCentre) {
    Block({-1, 0}, BodyType::Static);
    Block({1, 0}, BodyType::Static);
    // At 0.25 the centre of the block's corner arc is at 0.25 + 0.34 = 0.59 and the neighbour's at
    // 1 - 0.34 = 0.66, so round meets round and the push forward turns sideways.
    for (const float offset : {-0.25f, 0.1f, 0.25f}) {
        for (const float speed : {4.0f, 12.0f, 40.0f}) {
            Body& block = Block({offset, -1.5f});
            Push(block, {0, speed}, 1.5);
            EXPECT_GT(CellOf(block).y, 1) << offset << " at " << speed;
            block.Owner().DestroyImmediately();
        }
    }
}

TEST_F(PhysicsTest, NoSpeedCarriesABlockThroughAWallOrAnotherBlock) {
    Entity& wall = Entity::Create("Wall");
    wall.SetPosition(Vec2(-3 * Cell, 0));
    wall.AddComponent<BoxCollider>().SetSize({0.1f, 1000});
    for (int y = -8; y <= 8; ++y) {
        Block({3, y}, BodyType::Static);
    }
    Body& block = Block({0, 0});
    for (const float distance : {5.0f, -5.0f, 100.0f, -100.0f, 1e6f, -1e6f}) {
        for (const float slant : {0.0f, 0.05f, -0.05f}) {
            block.Owner().SetPosition(Vec2(0, slant * 10));
            for (int frame = 0; frame < 30; ++frame) {
                block.MoveTo(Vec2(1, slant) * distance * Cell);
                Step();
                // Touching puts the centre at 3 - 0.96 = 2.04 on this side and at -2.95 + 0.48 =
                // -2.47 on the other; the limits leave a little for overlap.
                ASSERT_LT(CellOf(block).x, 2.2f) << distance;
                ASSERT_GT(CellOf(block).x, -2.55f) << distance;
            }
            // Also rules out a block that is held at its start.
            EXPECT_GT(std::abs(CellOf(block).x), 2);
        }
    }
}

TEST_F(PhysicsTest, WildDraggingNeverSinksABlockIntoItsNeighbours) {
    std::vector<Vec2> taken;
    for (int x = -3; x <= 3; ++x) {
        for (int y = -3; y <= 3; ++y) {
            if (std::abs(x) == 3 || std::abs(y) == 3 || (x == -1 && y == -1) || (x == 2 && y == 0)) {
                Block(taken.emplace_back(x, y), BodyType::Static);
            }
        }
    }
    Body& domino = Block({0, 0});
    Box({0, 1}, &domino.Owner());
    Random random(1);
    for (int frame = 0; frame < 3000; ++frame) {
        if (frame % 5 == 0) {
            domino.SetVelocity({random.Range(-150.0f, 150.0f), random.Range(-150.0f, 150.0f)});
        }
        Step();
        // The upper half is taken to sit one cell above the body, which holds as long as the body
        // does not turn.
        for (const Vec2& part : {domino.Position() / Cell, domino.Position() / Cell + Vec2(0, 1)}) {
            for (const Vec2& other : taken) {
                // Distance between the boxes without their rounding; less two radii it is the
                // distance between edges, negative when they overlap. Side by side: 1 - 0.68 -
                // 0.28 = 0.04.
                const Vec2 gap = glm::max(glm::abs(part - other) * Cell - (Side - 2 * Radius), Vec2(0));
                ASSERT_GT(glm::length(gap) - 2 * Radius, -0.05f * Cell) << frame;
            }
        }
    }
}

TEST_F(PhysicsTest, ABlockPressedAgainstARowGlidesAlongIt) {
    for (int x = -1; x < 30; ++x) {
        Block({x, -1}, BodyType::Static);
    }
    for (const Vec2& velocity : {Vec2(0.5f, -2), Vec2(2, -2), Vec2(5, -10), Vec2(12, -4)}) {
        Body& block = Block({0, 0});
        Push(block, velocity, 2);
        // The distance has to come within a tenth of velocity times 2 s, so the seams between the
        // row's blocks must not catch it.
        EXPECT_NEAR(CellOf(block).x / (velocity.x * 2), 1, 0.1f) << velocity.x;
        // Resting on the row: -1 + 0.96 = -0.04.
        EXPECT_NEAR(CellOf(block).y, -0.04f, 0.03f);
        block.Owner().DestroyImmediately();
    }
}

TEST_F(PhysicsTest, MovesAreDrawnSmoothlyAndWritingThePositionTeleports) {
    Box({5, 0});
    Body& block = Block({0, 0});
    Push(block, {3, 0}, 0.1);
    // The velocity is not set again, and the position must still advance by the same amount in
    // each frame.
    for (int frame = 0; frame < 12; ++frame) {
        const float before = CellOf(block).x;
        Step();
        EXPECT_NEAR(CellOf(block).x - before, 3 * FrameSeconds, 1e-3);
    }
    block.SetVelocity({});
    // Lands past the box at x = 5, which a swept move would have hit.
    block.Owner().SetPosition(Vec2(10, 0) * Cell);
    Step();
    EXPECT_EQ(CellOf(block), Vec2(10, 0));

    block.MoveTo(Vec2(10.5f, 0) * Cell);
    RunFor(0.2);
    EXPECT_NEAR(CellOf(block).x, 10.5f, 1e-4f);
}

TEST_F(PhysicsTest, CollidersFollowTheirEntityFromBodyToBody) {
    Entity& obstacle = Box({3, 1});
    Body& group = Block({0, 0});
    Entity& member = Block({0, 1}, BodyType::Static).Owner();
    member.SetParent(&group.Owner(), true);
    // Without a body of its own, the member's collider joins the group's body.
    member.GetComponent<Body>()->Destroy();
    Push(group, {5, 0}, 1);
    // The group itself would pass below the obstacle at y = 1; it is the member that hits it, at 3
    // - 0.96 = 2.04.
    EXPECT_NEAR(CellOf(group).x, 2.04f, 0.02f);

    obstacle.SetActive(false);
    Push(group, {5, 0}, 0.4);
    EXPECT_GT(CellOf(group).x, 3.5f);

    member.SetParent(nullptr, true);
    member.AddComponent<Body>().Destroy();
    // With its own body again, the member stands in the way of the group, which stops at 1 - 0.96
    // = 0.04.
    member.AddComponent<Body>();
    Push(group, {0, 5}, 1);
    EXPECT_NEAR(CellOf(group).y, 0.04f, 0.02f);
    EXPECT_THAT(Physics::CollidersAt(member.Position()), testing::ElementsAre(member.GetComponent<BoxCollider>()));
}

} // namespace
} // namespace Engine
