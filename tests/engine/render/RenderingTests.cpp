/*
 * Puts small scenes together, draws them and compares single pixels, draw calls or the order of
 * drawing with what is expected. Scenes come from Put, Quad or JSON, and changes to them must show
 * in the very next frame, even where the renderer reuses what it drew before. Many tests alter one
 * scene step by step, so an expectation rests on the state that the steps above it left behind,
 * and the steps cannot be reordered freely. Other tests follow textures from loading through
 * drawing to release.
 */
#include "engine/assets/Assets.h"
#include "engine/render/CompressedPicture.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/gl/GraphicsDevice.h"
#include "tests/kit/PixelTest.h"

#include <random>

namespace Engine {
namespace {

// In the default view one unit is one pixel, with y going up. A two-by-two Chequer picture is 20
// units square, so at (50, 50) it covers pixels 40 to 59 both ways.
class RenderingTest : public Kit::PixelTest {
protected:
    static SpriteRenderer& Put(std::shared_ptr<Sprite> sprite, Vec2 at = {50, 50}, Entity* parent = nullptr) {
        Entity& entity = Entity::Create("Sprite", parent);
        entity.SetPosition(at);
        auto& renderer = entity.AddComponent<SpriteRenderer>();
        renderer.SetSprite(std::move(sprite));
        return renderer;
    }

    // Makes a new picture on each call, so two sprites of the same colour do not share one; the
    // count of draw calls further down depends on this.
    static SpriteRenderer& Put(Color color, Vec2 at = {50, 50}, Entity* parent = nullptr) {
        return Put(Chequer(1, {color}), at, parent);
    }

    static Mesh Quad(Rect area, Color color = White, DistanceField field = {}) {
        Mesh mesh;
        mesh.AddQuad(area, {0, 0, 1, 1}, color, field);
        return mesh;
    }

    // Measure runs the Draw of the renderers as a frame would, so the count is for the scene as it
    // stands at the call.
    static int DrawCalls() { return Rendering::Current().Measure().DrawCalls; }
};

TEST_F(RenderingTest, SpriteStandsUprightAndIsFlippedAndTinted) {
    SpriteRenderer& sprite = Put(Chequer(2, {Red, Green, Blue, White}));
    EXPECT_TRUE(
        Shows({{40, 59, Red}, {59, 59, Green}, {40, 40, Blue}, {59, 40, White}, {39, 50, Black}, {50, 60, Black}}));

    // The flip brings red to the top right with blue below it. The tint removes blue altogether,
    // and half alpha over black halves the rest, so white ends as (0.5, 0.5, 0).
    sprite.SetFlipX(true);
    sprite.SetColor({1, 1, 0, 0.5f});
    EXPECT_TRUE(Shows({{55, 55, {0.5f, 0, 0}}, {55, 45, Black}, {45, 45, {0.5f, 0.5f, 0}}}));

    // Turned by 90 degrees, the 40 by 20 sprite is 20 wide and 40 high, so its lower edge is at 50
    // - 20 = 30. The z scale of 0 must not upset the flat bounds.
    sprite.Owner().SetLocalScale(Vec3(2, 1, 0));
    sprite.Owner().SetLocalAngle(90);
    EXPECT_NEAR(sprite.Bounds().width, 20, 1e-3);
    EXPECT_NEAR(sprite.Bounds().y, 30, 1e-3);
}

TEST_F(RenderingTest, ASpriteDrawnAsInTheFrameBeforeFollowsWhateverChangesNext) {
    SpriteRenderer& sprite = Put(White);
    Entity& parent = Entity::Create("Parent");
    struct Step {
        std::string_view change;
        std::function<void()> make;
        std::vector<Pixel> seen;
    };
    // Each step starts from the one before. After the new size the sprite spans x 10 to 50; the
    // camera's move to 40 shifts that to 20 to 60, and the parent's move to 40 to 80, which the
    // later steps sample. The two idle steps come first so that there is an unchanged drawing to
    // reuse before anything changes.
    const std::vector<Step> steps{
        {"nothing", [] {}, {{50, 50, White}, {35, 50, Black}}},
        {"nothing again", [] {}, {{50, 50, White}, {35, 50, Black}}},
        {"a move", [&] { sprite.Owner().SetPosition(Vec2(30, 50)); }, {{30, 50, White}, {50, 50, Black}}},
        {"a tint", [&] { sprite.SetColor(Green); }, {{30, 50, Green}}},
        {"a picture",
         [&] {
             // The tint goes back to white first, since green times blue would be black.
             sprite.SetColor(White);
             sprite.SetSprite(Chequer(1, {Blue}));
         },
         {{30, 50, Blue}}},
        {"a size", [&] { sprite.SetSize({40, 20}); }, {{12, 50, Blue}, {48, 50, Blue}, {52, 50, Black}}},
        {"the camera", [&] { MainCamera().Owner().SetPosition(Vec3(40, 50, -10)); }, {{22, 50, Blue}, {18, 50, Black}}},
        {"a parent's move",
         [&] {
             // With true the sprite keeps its place in the world while it changes parent, so the
             // shift seen comes from the parent's move alone.
             sprite.Owner().SetParent(&parent, true);
             parent.SetPosition(Vec2(20, 0));
         },
         {{42, 50, Blue}, {38, 50, Black}}},
        {"a mask that is not there",
         [&] { sprite.SetMaskInteraction(MaskInteraction::VisibleInsideMask); },
         {{60, 50, Black}}},
        {"no mask", [&] { sprite.SetMaskInteraction(MaskInteraction::None); }, {{60, 50, Blue}}},
        {"a material", [&] { sprite.SetMaterial(std::make_shared<Material>()); }, {{60, 50, Blue}}},
        {"the material's colour",
         [&] { sprite.GetMaterial()->SetColor("_Color", {0, 0, 0.5f, 1}); },
         {{60, 50, {0, 0, 0.5f}}}},
        {"a flip of a two-coloured picture",
         [&] {
             // The material has to go first: its dark blue colour would turn red and green black.
             sprite.SetMaterial(nullptr);
             sprite.SetSprite(Chequer(2, {Red, Green, Red, Green}));
             sprite.SetFlipX(true);
         },
         {{42, 50, Green}, {78, 50, Red}}},
        {"the flip undone", [&] { sprite.SetFlipX(false); }, {{42, 50, Red}, {78, 50, Green}}},
        {"a picture of two rows",
         [&] { sprite.SetSprite(Chequer(2, {Red, Red, Green, Green})); },
         {{60, 56, Red}, {60, 44, Green}}},
        {"a vertical flip", [&] { sprite.SetFlipY(true); }, {{60, 56, Green}, {60, 44, Red}}},
    };
    for (const auto& [change, make, seen] : steps) {
        make();
        EXPECT_TRUE(Shows(seen)) << "after " << change;
    }
}

TEST_F(RenderingTest, AStillFrameKeepsItsListAndAChangeRedrawsFromWhereItIs) {
    // Drawn in this order; the last only inside the mask, which covers the row.
    SpriteRenderer& left = Put(Red, {20, 50});
    SpriteRenderer& middle = Put(White, {50, 50});
    SpriteRenderer& right = Put(Blue, {80, 50});
    right.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    Entity& mask = Entity::Create("Mask");
    mask.SetPosition(Vec2(50, 50));
    // No sprite is set on the mask. A unit square scaled like this spans y 35 to 65; centred on y
    // 90 it spans 75 to 105 and misses the row.
    mask.SetLocalScale(Vec3(100, 30, 1));
    mask.AddComponent<SpriteMask>();
    // Held here so that the very same picture can be given back after it is taken away.
    const auto picture = middle.GetSprite();
    struct Step {
        std::string_view change;
        std::function<void()> make;
        std::vector<Pixel> seen;
    };
    // Most changes fall on the middle sprite while its neighbours are checked too, because a
    // change to one entry must disturb neither those before it nor those after it. Going green,
    // clear and green again catches a sprite matched against a drawing that has since left the
    // list.
    const std::vector<Step> steps{
        {"nothing", [] {}, {{20, 50, Red}, {50, 50, White}, {80, 50, Blue}}},
        {"nothing again", [] {}, {{20, 50, Red}, {50, 50, White}, {80, 50, Blue}}},
        {"the middle's tint", [&] { middle.SetColor(Green); }, {{20, 50, Red}, {50, 50, Green}, {80, 50, Blue}}},
        {"the middle made clear", [&] { middle.SetColor(Color::Clear()); }, {{50, 50, Black}, {80, 50, Blue}}},
        {"the middle's tint as it was before", [&] { middle.SetColor(Green); }, {{50, 50, Green}, {80, 50, Blue}}},
        {"the middle's picture taken away", [&] { middle.SetSprite(nullptr); }, {{50, 50, Black}, {80, 50, Blue}}},
        {"and given back", [&] { middle.SetSprite(picture); }, {{20, 50, Red}, {50, 50, Green}, {80, 50, Blue}}},
        {"nothing once more", [] {}, {{20, 50, Red}, {50, 50, Green}, {80, 50, Blue}}},
        {"the first switched off", [&] { left.SetEnabled(false); }, {{20, 50, Black}, {50, 50, Green}}},
        {"and on", [&] { left.SetEnabled(true); }, {{20, 50, Red}, {50, 50, Green}, {80, 50, Blue}}},
        {"the mask moved off the row", [&] { mask.SetPosition(Vec2(50, 90)); }, {{50, 50, Green}, {80, 50, Black}}},
        {"and back", [&] { mask.SetPosition(Vec2(50, 50)); }, {{80, 50, Blue}}},
        {"the last one moved", [&] { right.Owner().SetPosition(Vec2(85, 50)); }, {{72, 50, Black}, {92, 50, Blue}}},
    };
    for (const auto& [change, make, seen] : steps) {
        make();
        EXPECT_TRUE(Shows(seen)) << "after " << change;
    }
}

TEST_F(RenderingTest, AnUnchangedDrawingRepeatsOnlyInItsOwnListAndAtItsOwnDepthOfMasks) {
    const Mesh mesh = Quad({10, 10, 20, 20});
    Batcher batcher;
    batcher.Begin(Mat4(1), {100, 100});
    Batcher::Memo memo;
    // Submit fills the memo for the list begun last, with no mask pushed and no material. A repeat
    // has to agree on all of these, and the second Begin below ends the memo's use even though the
    // mesh is the same.
    batcher.Submit(mesh, {}, memo);
    EXPECT_TRUE(batcher.RepeatsUnchanged(memo, nullptr, nullptr, MaskInteraction::None, 0));
    EXPECT_FALSE(batcher.RepeatsUnchanged(memo, nullptr, nullptr, MaskInteraction::None, 1)) << "under a mask";
    // The temporary material lives until the call has returned, so the raw pointer is valid while
    // it is compared.
    EXPECT_FALSE(batcher.RepeatsUnchanged(memo, nullptr, std::make_shared<Material>().get(), MaskInteraction::None, 0))
        << "with a material";
    batcher.Begin(Mat4(1), {100, 100});
    EXPECT_FALSE(batcher.RepeatsUnchanged(memo, nullptr, nullptr, MaskInteraction::None, 0)) << "in another list";
}

TEST_F(RenderingTest, ReParentingKeepsWhatIsDrawnUnderAMirroredOrTurnedParent) {
    struct Parent {
        Vec3 Scale;
        float Angle;
    };
    // In each parent the x and y scales have the same size and differ at most in sign. An uneven
    // scale would shear a child turned by 30 degrees, and position, rotation and scale cannot
    // express a shear.
    for (const auto& [scale, angle] : {Parent{{-1, 1, 1}, 0}, Parent{{1, -1, 1}, 25}, Parent{{-2, -2, 1}, 0},
                                       Parent{{-0.5f, -0.5f, 1}, -70}, Parent{{2, 2, -1}, 40}}) {
        SCOPED_TRACE(fmt::format("parent scaled ({}, {}, {}), turned {}", scale.x, scale.y, scale.z, angle));
        Entity& parent = Entity::Create("Parent");
        parent.SetLocalPosition(Vec2(30, 60));
        parent.SetLocalAngle(angle);
        parent.SetLocalScale(scale);
        Entity& entity = Put(Chequer(2, {Red, Green, Blue, White})).Owner();
        entity.SetLocalAngle(30);
        entity.SetLocalScale(Vec3(1.5f, 1, 1));

        // The middle of each square, and the corners, where they are drawn before any re-parenting.
        const std::vector<std::pair<Vec2, Color>> squares{
            {{-5, 5}, Red}, {{5, 5}, Green}, {{-5, -5}, Blue}, {{5, -5}, White}};
        std::vector<Pixel> seen;
        for (const auto& [local, color] : squares) {
            const Vec3 world = entity.TransformPoint(Vec3(local, 0));
            seen.push_back({FloorToInt(world.x), FloorToInt(world.y), color});
        }
        // Works the corners out afresh on each call. Three are enough, as they fix where a
        // parallelogram lies, including whether it is mirrored.
        const auto corners = [&entity] {
            std::vector<Vec2> points;
            for (const Vec2& corner : {Vec2(-10, -10), Vec2(10, -10), Vec2(-10, 10)}) {
                points.emplace_back(entity.TransformPoint(Vec3(corner, 0)));
            }
            return points;
        };
        const std::vector<Vec2> drawn = corners();
        const Quat rotation = entity.Rotation();
        const Vec3 worldScale = entity.WorldScale();
        const auto expectKept = [&] {
            for (std::size_t i = 0; i < drawn.size(); ++i) {
                EXPECT_NEAR(glm::distance(corners()[i], drawn[i]), 0, 1e-3f) << "corner " << i;
            }
            // A quaternion and its negative are the same rotation, so a dot product of -1 is as
            // good as 1.
            EXPECT_NEAR(std::abs(glm::dot(entity.Rotation(), rotation)), 1, 1e-5f);
            EXPECT_NEAR(glm::distance(entity.WorldScale(), worldScale), 0, 1e-5f);
            EXPECT_TRUE(Shows(seen));
        };
        // Proves the expected pixels before any change of parent; without this, a later failure
        // could not be blamed on the re-parenting.
        ASSERT_TRUE(Shows(seen));

        entity.SetParent(&parent, true);
        expectKept();
        entity.SetParent(nullptr, true);
        expectKept();
        EXPECT_NEAR(entity.LocalAngle(), 30, 1e-3f);
        entity.SetParent(&parent, true);
        // Sets the world rotation that the entity already has, which must leave it as it is
        // although the local rotation has to be worked out through the parent's mirroring.
        entity.SetRotation(rotation);
        expectKept();

        // The entity hangs under the parent at this point. Step lets the destruction take effect
        // before the next round puts its own sprite in the same place.
        parent.Destroy();
        Step();
    }
}

TEST_F(RenderingTest, BordersKeepTheirSizeAndTilesRepeat) {
    // Four stripes of 5 units each: red and white are the left and right borders, green and blue
    // the part between. At 64 wide the sprite spans 18 to 82, so sliced it keeps red up to 23 and
    // white from 77, and green and blue share the 54 between them.
    SpriteRenderer& sprite = Put(Chequer(4, {Red, Green, Blue, White}, {5, 0, 5, 0}));
    sprite.SetSize({64, 20});
    sprite.SetDrawMode(SpriteDrawMode::Sliced);
    EXPECT_TRUE(
        Shows({{18, 50, Red}, {22, 50, Red}, {28, 50, Green}, {45, 50, Green}, {55, 50, Blue}, {77, 50, White}}));

    // The middle now repeats every 10 units from x 23: green to 28, blue to 33, green again to 38.
    // The last tile is cut off at 77, where the white border starts.
    sprite.SetDrawMode(SpriteDrawMode::Tiled);
    EXPECT_TRUE(Shows({{25, 50, Green}, {30, 50, Blue}, {35, 50, Green}, {76, 50, Green}, {77, 50, White}}));

    // Two borders of 5 do not fit in 6, so each gets 3: red from 47 to 50 and white from 50 to 53.
    sprite.SetSize({6, 20});
    EXPECT_TRUE(Shows({{46, 50, Black}, {48, 50, Red}, {51, 50, White}, {53, 50, Black}})) << "the borders shrink";
}

TEST_F(RenderingTest, OrderIsByLayerThenOrderThenDistanceAndGroupsStayTogether) {
    Entity& parent = Entity::Create("Parent");
    SpriteRenderer& red = Put(Red, {50, 50}, &parent);
    SpriteRenderer& green = Put(Green);
    // Layer, order and distance are all equal here, and the sprite made later ends up on top.
    EXPECT_TRUE(Shows({{50, 50, Green}}));
    green.Owner().SetPosition(Vec3(50, 50, 1));
    EXPECT_TRUE(Shows({{50, 50, Red}}));
    // The two ends of int, where comparing by subtraction would overflow and could turn the order
    // round.
    red.SetSortingOrder(std::numeric_limits<int>::min());
    green.SetSortingOrder(std::numeric_limits<int>::max());
    EXPECT_TRUE(Shows({{50, 50, Green}}));
    red.SetSortingLayer("UI");
    EXPECT_TRUE(Shows({{50, 50, Red}}));
    // Inside a group, red's own layer counts only against others in that group. Towards green the
    // group's layer and order decide, and the group's untouched order is below green's.
    parent.AddComponent<SortingGroup>();
    EXPECT_TRUE(Shows({{50, 50, Green}}));
    EXPECT_TRUE(red.DrawsBefore(green));
    green.SetEnabled(false);
    EXPECT_TRUE(Shows({{50, 50, Red}}));
    EXPECT_THROW(red.SetSortingLayer("Nowhere"), ArgumentError);
}

/// Notes the order in which it is drawn.
struct Witness final : Renderer {
    void Draw(Batcher&, const Camera&) override { drawn->push_back(this); }

    // Must be set before the first frame is drawn, since Draw does not check it, and the vector
    // must outlive the last drawing.
    std::vector<const Renderer*>* drawn = nullptr;
};

TEST_F(RenderingTest, EachFrameDrawsInTheOrderThatSortingEverythingAfreshWouldGive) {
    std::mt19937 random(43);
    // Gives 0 to count - 1, so count must be at least 1. The seed is fixed, which makes a failing
    // run repeat with the same standard library.
    const auto pick = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
    const std::vector<std::string> layers = SortingLayers::Names();
    std::vector<Entity*> parents;
    for (int i = 0; i < 4; ++i) {
        Entity& parent = Entity::Create(fmt::format("Parent {}", i));
        if (i % 2 == 1) {
            parent.AddComponent<SortingGroup>();
        }
        parents.push_back(&parent);
    }
    parents.push_back(&Entity::Create("Inner", parents[1])); // a group within a group, and one outside any
    parents[4]->AddComponent<SortingGroup>();
    std::vector<const Renderer*> drawn;
    std::vector<Ref<Witness>> witnesses;
    const auto add = [&] {
        Entity& entity = Entity::Create("Witness", pick(3) == 0 ? nullptr : parents[pick(5)]);
        entity.SetPosition(Vec3(50, 50, float(pick(3))));
        auto& witness = entity.AddComponent<Witness>();
        witness.drawn = &drawn;
        witness.SetSortingOrder(pick(3));
        witnesses.emplace_back(witness);
    };
    for (int i = 0; i < 60; ++i) {
        add();
    }
    // Adds a witness when all have been destroyed, because pick cannot choose from none.
    const auto any = [&] {
        if (witnesses.empty()) {
            add();
        }
        return witnesses[std::size_t(pick(int(witnesses.size())))];
    };
    const std::vector<std::function<void()>> changes{
        [&] { any()->SetSortingOrder(pick(3)); },
        [&] { any()->SetSortingLayer(layers[std::size_t(pick(int(layers.size())))]); },
        [&] { any()->Owner().SetPosition(Vec3(50, 50, float(pick(3)))); },
        [&] { parents[std::size_t(pick(5))]->SetPosition(Vec3(0, 0, float(pick(3)))); },
        [&] { parents[std::array{1, 3, 4}[pick(3)]]->GetComponent<SortingGroup>()->SetSortingOrder(pick(3)); },
        [&] { any()->Owner().SetParent(pick(2) == 0 ? nullptr : parents[std::size_t(pick(5))], true); },
        [&] { any()->SetEnabled(pick(2) == 0); },
        [&] {
            // Kept in a local, since each call of any() picks again. Off and on within one frame
            // must leave the witness in the drawing exactly once.
            const Ref<Witness> witness = any();
            witness->SetEnabled(false);
            witness->SetEnabled(true);
        },
        [&] { add(); },
        [&] { any()->Owner().Destroy(); },
        [&] {
            // Sometimes with a name twice, of which the first counts.
            std::vector<std::string> shuffled = layers;
            if (pick(2) == 0) {
                shuffled.push_back(layers[std::size_t(pick(int(layers.size())))]);
            }
            std::ranges::shuffle(shuffled, random);
            // The names stay but their places change, so the sort keys of renderers that nobody
            // touched must change as well.
            SortingLayers::Define(shuffled);
        },
    };
    for (int frame = 0; frame < 300; ++frame) {
        // Most frames change nothing, or only one thing.
        for (int change = pick(6) - 3; change > 0; --change) {
            changes[std::size_t(pick(int(changes.size())))]();
        }
        // Destroyed witnesses can linger until Step, so doomed ones are dropped here along with
        // those already gone. Testing the reference first keeps a dead one from being followed.
        std::erase_if(witnesses, [](const Ref<Witness>& witness) { return !witness || witness->Owner().IsDoomed(); });
        Step();
        // Cleared after Step, so that what Step itself may have drawn is not mixed with the
        // drawing done by Measure.
        drawn.clear();
        Rendering::Current().Measure();

        std::vector<const Renderer*> expected;
        for (const Ref<Witness>& witness : witnesses) {
            ASSERT_EQ(witness->GetSortKey().Layer, SortingLayers::IndexOf(witness->SortingLayer()));
            if (witness->IsEnabled() && witness->Owner().IsActiveInHierarchy()) {
                expected.push_back(witness.Get());
            }
        }
        // This sort is not stable, so the comparison with the drawn order is only meaningful if
        // DrawsBefore decides between any two renderers, ties included.
        std::ranges::sort(expected, [](const Renderer* a, const Renderer* b) { return a->DrawsBefore(*b); });
        ASSERT_EQ(drawn, expected) << "frame " << frame;
    }
}

TEST_F(RenderingTest, CamerasDrawTheirOwnLayersInOrderOfDepth) {
    auto& below =
        *Build(R"({"Camera": {"depth": -1, "orthographicSize": 25, "cullingMask": [3], "background": "#0000FF"}})")
             .GetComponent<Camera>();
    // Here the mask is given as bits, and 1 stands for layer 0 alone; the JSON above lists layer
    // numbers instead.
    MainCamera().SetCullingMask(1);
    Put(Green);
    SpriteRenderer& red = Put(Red, {0, 0});
    red.Owner().SetLayer(3);
    // Red is in a high sorting layer and still lies under green, because the camera of lower depth
    // draws first. That camera shows 50 units over 100 pixels, so red, 20 units wide, covers
    // pixels 30 to 70.
    red.SetSortingLayer("UIOverlay");
    EXPECT_TRUE(Shows({{50, 50, Green}, {32, 50, Red}, {2, 2, Blue}}));

    // From x 5 with a half size of 25, the view spans x -20 to 30 and y -25 to 25. The z of 10 is
    // the distance from the camera at -10.
    below.Owner().SetPosition(Vec3(5, 0, -10));
    EXPECT_EQ(below.WorldToViewportPoint({30, -25, 0}), Vec3(1, 0, 10));
    EXPECT_EQ(below.ScreenToWorldPoint({0, 100, 10}), Vec3(-20, 25, 0));
}

TEST_F(RenderingTest, SpriteMasksShowTheInsideOrTheOutsideOfTheirOpaquePart) {
    Entity& mask = Entity::Create("Mask");
    mask.SetPosition(Vec2(50, 50));
    // Only the left half, x 40 to 50, is opaque, so the clear half must count as outside even
    // though it lies within the mask's rectangle.
    mask.AddComponent<SpriteMask>().SetSprite(Chequer(2, {White, Color::Clear()}));
    SpriteRenderer& sprite = Put(Red);
    sprite.Owner().SetLocalScale(3);

    sprite.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    EXPECT_TRUE(Shows({{45, 50, Red}, {55, 50, Black}, {30, 50, Black}}));
    sprite.SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    EXPECT_TRUE(Shows({{45, 50, Black}, {55, 50, Red}, {30, 50, Red}}));
    // With no active mask left, everything counts as outside and the sprite shows whole.
    mask.SetActive(false);
    EXPECT_TRUE(Shows({{45, 50, Red}}));
}

TEST_F(RenderingTest, MasksNestAndClipsFade) {
    Rendering::Current().Overlay.Connect([](Batcher& batcher) {
        const Mesh left = Quad({0, 0, 50, 50});
        const Mesh low = Quad({0, 0, 100, 25});
        // Red is limited to where both masks overlap, x 0 to 50 and y 0 to 25. Once the inner mask
        // is popped, green is held by the left one alone and reaches up to y 50. Masks are popped
        // in the reverse order, each with the mesh it was pushed with.
        batcher.PushMask(left, {});
        batcher.PushMask(low, {});
        batcher.Submit(Quad({0, 0, 100, 100}, Red), {});
        batcher.PopMask(low, {});
        batcher.Submit(Quad({40, 0, 60, 100}, Green), {});
        batcher.PopMask(left, {});
        batcher.Submit(Quad({0, 50, 100, 50}), {.Clip = ClipRect{{20, 60, 60, 20}, {21, 0}}});
    });
    EXPECT_TRUE(Shows({{10, 10, Red}, {10, 40, Black}, {60, 10, Black}, {45, 10, Green}, {45, 40, Green}}));
    // The clip fades over 21 pixels from x 20. The centre of pixel 30 is 10.5 in, which is half.
    // Vertically there is no fade, so white stops sharply at y 80.
    EXPECT_TRUE(Shows({{19, 70, Black}, {30, 70, {0.5f, 0.5f, 0.5f}}, {50, 79, White}, {50, 80, Black}}));
}

TEST_F(RenderingTest, PicturesGlyphsPlainColourAndLightShareOneDrawCall) {
    const auto red = Chequer(1, {Red});
    const auto green = Chequer(1, {Green});
    const auto ramp = std::make_shared<Texture>(4, 1, Texture::Format::Single);
    const auto light = std::make_shared<Material>();
    light->SetBlend(BlendMode::Additive);
    // The lambda copies the shared pointers, which keeps the pictures and the material alive while
    // it is connected; the submitted options carry only raw pointers.
    Rendering::Current().Overlay.Connect([=](Batcher& batcher) {
        batcher.Submit(Quad({0, 0, 10, 10}), {.Texture = red->GetTexture().get()});
        batcher.Submit(Quad({0, 20, 40, 4}, White, {.Slope = 1 / 30.f}), {.Texture = ramp.get()});
        batcher.Submit(Quad({10, 0, 10, 10}, Blue), {});
        batcher.Submit(Quad({5, 0, 10, 10}), {.Texture = green->GetTexture().get(), .Material = light.get()});
    });
    EXPECT_TRUE(Shows({{2, 5, Red}, {7, 5, {1, 1, 0}}, {12, 5, {0, 1, 1}}, {17, 5, Blue}, {30, 22, Black}}));
    EXPECT_EQ(DrawCalls(), 1);

    // The texel centres lie at x 5, 15, 25 and 35 and rise by a third each, or 1/30 a pixel, the
    // slope given above. The field crosses one half at x 20, where the edge appears.
    ramp->Write({0, 0, 4, 1}, std::array<std::uint8_t, 4>{0, 85, 170, 255});
    EXPECT_TRUE(Shows({{19, 22, Black}, {20, 22, White}})) << "a field ten pixels to the texel has a sharp edge";
}

TEST_F(RenderingTest, WhatCannotBeSeenCostsNothingAndABackdropKeepsItsOwnCall) {
    // One sprite lies outside the view, one is fully clear and one is scaled to nothing.
    Put(Red, {200, 50});
    Put(Red).SetColor(Color::Clear());
    Put(Red).Owner().SetLocalScale(0);
    EXPECT_EQ(DrawCalls(), 0);

    Put(Blue).SetSize({100, 100});
    // Red comes twice but as two separate pictures, which makes five textures for the small
    // sprites. They are drawn over the backdrop, and the last one, red, stays on top.
    for (const Color color : {Red, Green, White, Black, Red}) {
        Put(color).SetSize({2, 2});
    }
    EXPECT_EQ(DrawCalls(), 3) << "the backdrop, four textures, and the fifth";
    EXPECT_TRUE(Shows({{50, 50, Red}, {5, 5, Blue}}));
}

TEST_F(RenderingTest, ShaderReadsPropertiesKeywordsAndExtraCoordinates) {
    // Each output channel has its own source: red a number, green a colour property, blue the
    // mesh's extra channel. Without the keyword the result would be clear, so a lost one shows at
    // once.
    WriteAsset("shaders/Probe.glsl", R"(
        uniform float _Red;
        uniform vec4 _Color;
        vec4 Shade() {
        #ifdef PROBING
            return vec4(_Red, _Color.g, channel2.x, 1.0);
        #else
            return vec4(0.0);
        #endif
        })");
    Build(R"({"MeshRenderer": {"material": {"shader": "shaders/Probe", "keywords": ["PROBING"],
                                            "properties": {"_Red": 0.25, "_Color": "#008000"}}}})")
        .SetName("Probe");
    auto& probe = Find<MeshRenderer>("Probe");
    const auto mesh = std::make_shared<Mesh>(Quad({0, 0, 30, 30}));
    // One value for each of the quad's four corners.
    mesh->Channels[2].assign(4, Vec4(0.75f));
    probe.SetMesh(mesh);
    Put(Red).SetSortingOrder(-1);
    EXPECT_TRUE(Shows({{10, 10, {0.25f, 0.5f, 0.75f}}, {50, 50, Red}}));

    // Set on the renderer, this value takes the place of the material's 0.25, while the green set
    // there still holds.
    probe.Properties().SetFloat("_Red", 1);
    EXPECT_TRUE(Shows({{10, 10, {1, 0.5f, 0.75f}}}));
}

TEST_F(RenderingTest, BrokenShaderOrMeshIsLoggedAndTheRestIsDrawn) {
    Put(Red).SetMaterial(std::make_shared<Material>(std::make_shared<Shader>("nonsense")));
    // The indices name three corners, but the mesh has no vertices at all.
    Entity::Create("Torn").AddComponent<MeshRenderer>().SetMesh(std::make_shared<Mesh>(Mesh{.Indices = {0, 1, 2}}));
    Put(Green, {20, 20});
    ExpectError("does not compile");
    ExpectError("do not make triangles");
    EXPECT_TRUE(Shows({{50, 50, Black}, {20, 20, Green}}));
    // Draws the broken sprite once more; the count below shows that the failure is logged once and
    // not on every frame.
    Capture();
    EXPECT_EQ(Logged().Count("does not compile"), 1);
}

TEST_F(RenderingTest, AtlasPageIsUploadedWhenDrawnAndFreedWithTheLastSpriteOnIt) {
    const Kit::TemporaryFolder folder;
    folder.Write("art/flag.atlas.json", R"({"pages": ["flag-0.png", "flag-1.png"], "sprites": {
        "top": {"page": 0, "rect": [0, 0, 1, 1], "size": [40, 20], "pivot": [0, 0], "border": [0, 0, 0, 0],
                "pixelsPerUnit": 2},
        "low": {"page": 1, "rect": [0, 0, 1, 1], "size": [40, 20], "pivot": [0, 0], "border": [0, 0, 0, 0],
                "pixelsPerUnit": 2}}})");
    // The rect of the sprite named top must pick the red texel, second in these bytes. Blue would
    // mean that the rows were read the wrong way up.
    Bitmap{1, 2, {0, 0, 255, 255, 255, 0, 0, 255}}.WritePng(folder.GetPath() / "art/flag-0.png");
    Bitmap{1, 1, {0, 255, 0, 255}}.WritePng(folder.GetPath() / "art/flag-1.png");
    Assets::AddLocator("flag", {folder.GetPath()});
    SpriteRenderer& top = Put(Assets::Load<Sprite>("art/flag/top"), {500, 0});
    // Releases unused assets first and then draws a frame, so the count reflects both what was let
    // go and what the frame needed.
    const auto resident = [&] {
        Assets::ReleaseUnused();
        Capture();
        return GetHost().Device().ResidentTextures();
    };
    // The sprite is loaded but stands at x 500, out of view, so its page has not been uploaded.
    EXPECT_EQ(resident(), 0U);

    top.Owner().SetPosition(Vec2(0, 0));
    EXPECT_EQ(resident(), 1U);
    // A size of 40 by 20 at 2 pixels to the unit gives 20 by 10 units, and a pivot of 0 puts the
    // lower left corner at the sprite's position.
    EXPECT_TRUE(Shows({{19, 9, Red}, {20, 9, Black}, {19, 10, Black}}));

    SpriteRenderer& low = Put(Assets::Load<Sprite>("art/flag/low"), {50, 50});
    EXPECT_EQ(resident(), 2U);
    top.SetSprite(nullptr);
    EXPECT_EQ(resident(), 1U) << "the sprite on the other page keeps the atlas, but not this page";

    top.SetSprite(Assets::Load<Sprite>("art/flag/top"));
    EXPECT_EQ(resident(), 2U);
    EXPECT_TRUE(Shows({{19, 9, Red}, {50, 50, Green}}));

    top.SetSprite(nullptr);
    low.SetSprite(nullptr);
    EXPECT_EQ(resident(), 0U);
}

TEST_F(RenderingTest, AShrunkenAtlasPageIsReadThroughItsSmallerCopies) {
    const Kit::TemporaryFolder folder;
    folder.Write("art/field.atlas.json",
                 R"({"pages": ["field-0.png"], "sprites": {"all": {"page": 0, "rect": [0, 0, 64, 64],
        "size": [16, 16], "pivot": [0, 0], "border": [0, 0, 0, 0], "pixelsPerUnit": 2}}})");
    Bitmap page{64, 64, {}};
    for (int texel = 0; texel < 64 * 64; ++texel) {
        page.Bytes.insert(page.Bytes.end(), {0, 255, 0, 255});
    }
    page.WritePng(folder.GetPath() / "art/field-0.png");
    Assets::AddLocator("field", {folder.GetPath()});
    SpriteRenderer& sprite = Put(Assets::Load<Sprite>("art/field/all"), {0, 0});

    // The sprite is 16 / 2 = 8 units wide, so eight texels fall on each pixel. The page is green
    // throughout, and any other colour would come from a smaller copy that was not filled. Scaled
    // by 4, only two texels fall on a pixel.
    EXPECT_TRUE(Shows({{4, 4, Green}, {9, 4, Black}}));
    sprite.Owner().SetLocalScale(Vec3(4, 4, 1));
    EXPECT_TRUE(Shows({{20, 20, Green}})) << "read at full size again once it is shrunk less";
}

TEST_F(RenderingTest, ACompressedPageIsDrawnFromItsBlocksUnlessItIsDamaged) {
    const Kit::TemporaryFolder folder;
    folder.Write("art/sign.atlas.json",
                 R"({"pages": ["sign-0.png"], "compressedPages": ["sign-0.tpc"], "sprites": {"all": {"page": 0,
        "rect": [0, 0, 16, 16], "size": [32, 32], "pivot": [0, 0], "border": [0, 0, 0, 0], "pixelsPerUnit": 1}}})");
    Bitmap png{16, 16, {}};
    std::vector<std::uint8_t> blocks;
    for (int texel = 0; texel < 16 * 16; ++texel) {
        // The PNG is green while the blocks are red above blue, so the colours on screen tell
        // which of the two files was drawn.
        png.Bytes.insert(png.Bytes.end(), {0, 255, 0, 255});
        const bool top = texel >= 16 * 8;
        blocks.insert(blocks.end(), {std::uint8_t(top ? 255 : 0), 0, std::uint8_t(top ? 0 : 255), 255});
    }
    png.WritePng(folder.GetPath() / "art/sign-0.png");
    const CompressedPicture compressed = CompressedPicture::Encode(16, 16, blocks, 3);
    folder.Write("art/sign-0.tpc", compressed.Bytes());
    Assets::AddLocator("sign", {folder.GetPath()});
    SpriteRenderer& sprite = Put(Assets::Load<Sprite>("art/sign/all"), {0, 0});

    EXPECT_TRUE(Shows({{8, 24, Red}, {8, 8, Blue}}));
    sprite.Owner().SetLocalScale(Vec3(0.25f, 0.25f, 1));
    // Now 8 units wide, the sprite puts two texels on each pixel; the picture was encoded with
    // three levels, 16, 8 and 4 wide.
    EXPECT_TRUE(Shows({{2, 6, Red}, {2, 2, Blue}})) << "through the smaller copies in the file";

    // The page must be let go before the file is replaced, or the blocks already loaded would go
    // on being drawn. The new file has four bytes and nothing after them, so reading it fails and
    // is logged.
    sprite.SetSprite(nullptr);
    Assets::ReleaseUnused();
    Capture();
    folder.Write("art/sign-0.tpc", "TPC3");
    ExpectError("sign-0.tpc");
    sprite.SetSprite(Assets::Load<Sprite>("art/sign/all"));
    sprite.Owner().SetLocalScale(Vec3(1, 1, 1));
    EXPECT_TRUE(Shows({{8, 24, Green}, {8, 8, Green}})) << "from the PNG";
}

} // namespace
} // namespace Engine
