/*
 * Checks the life of entities and components, deep copies of entity trees, and how transforms keep
 * their place. A cloneable type lists its fields in Describe, and cloning walks that list: values
 * and owned objects are copied, while a Ref is redirected if its target lies in the copied tree.
 * The crates, shelves and vault give the copier nesting, inheritance, cycles and storage outside
 * the object.
 */
#include "tests/engine/CoreTest.h"

#include "engine/fields/Fields.h"
#include "engine/scene/RectTransform.h"

namespace Engine {
namespace {

using Entities = CoreTest;

// Each callback leaves its name as a note. Unlike the components below it has no ENGINE_TYPE line,
// and the clone test relies on that: copying it must throw instead of yielding a mere Component.
struct Witness : Component {
    void OnCreate() override { CoreTest::Note("create"); }
    void OnEnable() override { CoreTest::Note("enable"); }
    void OnStart() override { CoreTest::Note("start"); }
    void OnUpdate() override { CoreTest::Note("update"); }
    void OnDisable() override { CoreTest::Note("disable"); }
    void OnDestroy() override { CoreTest::Note("destroy"); }
};

TEST_F(Entities, CallbacksComeInOrderAndDestructionWaitsForTheEndOfTheFrame) {
    Entity& root = Entity::Create("Root");
    // Switched off before the child exists, so that not even OnCreate runs until the root is
    // switched on.
    root.SetActive(false);
    const Ref<Witness> witness = Entity::Create("Child", &root).AddComponent<Witness>();
    Step();
    EXPECT_EQ(Notes(), "");
    root.SetActive(true);
    Step();
    EXPECT_EQ(Notes(), "create enable start update");
    root.Destroy();
    // Lookup stops finding the tree at once, although its callbacks have yet to run: the next
    // frame still gives it one "update" before "disable destroy".
    EXPECT_EQ(Scene::Current().Find("Child"), nullptr);
    Step();
    EXPECT_EQ(Notes(), "update disable destroy");
    EXPECT_THROW(*witness, NullError);
}

TEST_F(Entities, ACloneNeverSlicesAComponent) {
    EXPECT_THROW(Entity::Create("Root").AddComponent<Witness>().Owner().Clone(), StateError);
}

// A plain value without a base class or ENGINE_TYPE, described in place as part of the object that
// holds it.
struct Tag {
    void Describe(Fields& field) {
        field("text", Text);
        field("size", Size);
    }
    std::string Text;
    int Size = 0;
};

struct Crate : Object {
    ENGINE_TYPE(Crate, Object)
    void Describe(Fields& field) override {
        // Weight comes after the nested crate on purpose: a copier that lost its place while going
        // down into Inner would get it wrong.
        field("tag", Label);
        field("inner", Inner);
        field("weight", Weight);
    }
    Tag Label;
    std::shared_ptr<Crate> Inner;
    int Weight = 0;
};

// Holds both kinds of link: Crates owns its objects, so a clone gets new ones, while Sign and
// Neighbour only refer, so a clone has them redirected or left as they are.
struct Shelf : Component {
    ENGINE_TYPE(Shelf, Component)
    void Describe(Fields& field) override {
        field("crates", Crates);
        field("count", Count);
        field("sign", Sign);
        field("neighbour", Neighbour);
    }
    std::vector<std::shared_ptr<Crate>> Crates;
    int Count = 0;
    Ref<Entity> Sign;
    Ref<Shelf> Neighbour;
};

struct WideShelf : Shelf {
    ENGINE_TYPE(WideShelf, Shelf)
    void Describe(Fields& field) override {
        // The base lists its fields first, so a WideShelf yields crates, count, sign, neighbour,
        // width, tags. Without this call the inherited fields would be missing from a copy.
        Super::Describe(field);
        field("width", Width);
        field("tags", Tags);
    }
    float Width = 0;
    std::vector<Tag> Tags;
};

/// Its field lives outside it, so a copy cannot find its own by the field's place in the original.
struct Vault : Component {
    ENGINE_TYPE(Vault, Component)
    void Describe(Fields& field) override {
        field("gold", *Gold);
        field("key", Key);
    }
    // Allocated with the object, because Describe dereferences it even on a new vault that has yet
    // to be filled.
    std::unique_ptr<int> Gold = std::make_unique<int>(0);
    std::string Key;
};

// The label's size is ten times the weight, so that the two numbers differ and a mix-up between
// them shows.
std::shared_ptr<Crate> MakeCrate(std::string label, int weight, std::shared_ptr<Crate> inner = nullptr) {
    auto crate = std::make_shared<Crate>();
    crate->Label = {std::move(label), weight * 10};
    crate->Weight = weight;
    crate->Inner = std::move(inner);
    return crate;
}

// Writes label:size/weight(inner) and recurses until a null crate gives an empty string. A crate
// "b" of weight 4 with nothing inside becomes "b:40/4()".
std::string Describe(const Crate* crate) {
    return crate ? crate->Label.Text + ":" + std::to_string(crate->Label.Size) + "/" + std::to_string(crate->Weight) +
                       "(" + Describe(crate->Inner.get()) + ")"
                 : "";
}

// Their fields are found by place or by order, which objects of two classes do not share, even where one derives from
// the other: nothing is copied, and nothing written past the smaller.
TEST_F(Entities, FieldsAreCopiedOnlyIntoAnObjectOfTheSameClass) {
    const auto shelf = std::make_shared<Shelf>();
    shelf->Count = 1;
    const auto wide = std::make_shared<WideShelf>();
    wide->Count = 2;
    wide->Tags = {{"left", 1}};
    EXPECT_THROW(Cloner().CopyFields(*wide, *shelf), StateError);
    EXPECT_THROW(Cloner().CopyFields(*shelf, *wide), StateError);
    // The unchanged values show that the refusal comes before anything is written, not halfway
    // through.
    EXPECT_EQ(std::tuple(shelf->Count, wide->Count, wide->Tags.size()), std::tuple(1, 2, 1U));
}

// A copy owns copies of what the original owns, to any depth, with every field that comes after them; its references
// into the tree lead to its own parts, and those out of it to the same objects as before. The same holds in a tree of
// many more parts, each of which refers to itself.
TEST_F(Entities, ACloneCopiesEveryFieldAndSharesNothingItOwns) {
    Entity& elsewhere = Entity::Create("Elsewhere");
    // The first round has a small tree and the second adds 200 parts, so that finding the copy of
    // a referred part is tried at both sizes.
    for (const int fillers : {0, 200}) {
        Entity& root = Entity::Create("Root");
        Shelf& shelf = root.AddComponent<Shelf>();
        shelf.Crates = {MakeCrate("a", 1, MakeCrate("a.1", 2, MakeCrate("a.1.1", 3))), MakeCrate("b", 4)};
        shelf.Count = 5;
        shelf.Sign = &Entity::Create("Sign", &root);
        Vault& vault = root.AddComponent<Vault>();
        *vault.Gold = 40;
        vault.Key = "brass";
        for (int i = 0; i < fillers; ++i) {
            Entity& filler = Entity::Create("Filler", &root);
            Shelf& own = filler.AddComponent<Shelf>();
            // Refers to itself and carries its index, so a reference led to the wrong filler, or a
            // filler out of order, can be told.
            own.Sign = &filler;
            own.Count = i;
        }
        WideShelf& lower = Entity::Create("Lower", &root).AddComponent<WideShelf>();
        lower.Crates = {MakeCrate("c", 6)};
        lower.Count = 7;
        lower.Sign = &elsewhere;
        lower.Neighbour = shelf;
        lower.Width = 2.5f;
        lower.Tags = {{"left", 1}, {"right", 2}};
        // Closes a cycle between the two shelves. This reference also points ahead, from the root
        // to a child, so it cannot be settled by looking only at parts already copied.
        shelf.Neighbour = lower;

        // Both clones are made before the body first runs. The changes at the end of the first
        // pass would therefore show in the second pass if the clones shared an owned object.
        for (Entity* copy : {&root.Clone(), &root.Clone()}) {
            Shelf& twin = *copy->GetComponent<Shelf>();
            ASSERT_EQ(twin.Crates.size(), 2U);
            EXPECT_EQ(Describe(twin.Crates[0].get()), "a:10/1(a.1:20/2(a.1.1:30/3()))");
            EXPECT_EQ(Describe(twin.Crates[1].get()), "b:40/4()");
            EXPECT_NE(twin.Crates[0], shelf.Crates[0]);
            EXPECT_NE(twin.Crates[0]->Inner, shelf.Crates[0]->Inner);
            EXPECT_EQ(twin.Count, 5);
            EXPECT_EQ(twin.Sign.Get(), copy->Find("Sign"));

            const Vault& twinVault = *copy->GetComponent<Vault>();
            EXPECT_EQ(std::tuple(*twinVault.Gold, twinVault.Key), std::tuple(40, "brass"));
            EXPECT_NE(twinVault.Gold, vault.Gold);

            // The lookup asks for the base class; the cast then shows that the copy kept the
            // derived class and was not cut down to a Shelf.
            const auto* twinLower = dynamic_cast<WideShelf*>(copy->Find("Lower")->GetComponent<Shelf>());
            ASSERT_NE(twinLower, nullptr);
            EXPECT_EQ(Describe(twinLower->Crates.at(0).get()), "c:60/6()");
            EXPECT_EQ(std::tuple(twinLower->Count, twinLower->Width), std::tuple(7, 2.5f));
            ASSERT_EQ(twinLower->Tags.size(), 2U);
            EXPECT_EQ(std::tuple(twinLower->Tags[1].Text, twinLower->Tags[1].Size), std::tuple("right", 2));
            EXPECT_EQ(twinLower->Sign.Get(), &elsewhere);
            EXPECT_EQ(twinLower->Neighbour.Get(), &twin);
            EXPECT_EQ(twin.Neighbour.Get(), twinLower);

            int wrong = 0;
            for (int i = 0; i < fillers; ++i) {
                // Child 0 is the sign, so filler i stands at i + 1; the lower shelf comes after
                // the fillers.
                const Entity& filler = *copy->Children().at(std::size_t(i) + 1);
                const Shelf& own = *filler.GetComponent<Shelf>();
                // Mismatches are added up and checked once, so that a broken copy gives one
                // failure and not 200.
                wrong += own.Sign.Get() != &filler || own.Count != i;
            }
            EXPECT_EQ(wrong, 0);

            // Changing the copy leaves the original as it was.
            twin.Crates[0]->Inner->Label.Text = "changed";
            *twinVault.Gold = 0;
        }
        EXPECT_EQ(Describe(shelf.Crates[0].get()), "a:10/1(a.1:20/2(a.1.1:30/3()))");
        EXPECT_EQ(*vault.Gold, 40);
        EXPECT_EQ(shelf.Neighbour.Get(), &lower);
    }
}

TEST_F(Entities, ARectangleFollowsItsParentOrKeepsItsPlaceInTheWorld) {
    RectTransform& outer = Entity::Create("Outer").GetRect();
    RectTransform& bar = Entity::Create("Bar", &outer.Owner()).GetRect();
    // Stretched along the parent's top edge. With a parent of 200 by 400 centred on the origin,
    // the width is 200 - 20 = 180, from x = -90, and the height 30. The top lies 10 below the edge
    // at 200, so at 190, and the bottom at 160.
    bar.Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {-20, 30});
    // Sized only after the bar was set up, so the bar has to follow the change.
    outer.SetSize({200, 400});
    const Rect expected{-90, 160, 180, 30};
    EXPECT_EQ(bar.WorldRect(), expected);
    // Without its parent the anchors have nothing to stretch over, so the call must recompute what
    // the bar stores in order to leave its world rectangle alone.
    bar.Owner().SetParent(nullptr, true);
    EXPECT_EQ(bar.WorldRect(), expected);
}

TEST_F(Entities, ZeroAndNegativeScalesArePlacedWithoutNaN) {
    const auto finite = [](const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
    Entity& parent = Entity::Create("Parent");
    parent.SetLocalPosition(Vec2(10, 20));
    parent.SetLocalAngle(90);
    parent.SetLocalScale(Vec3(-2, 0.5f, 1));
    Entity& child = Entity::Create("Child");
    child.SetLocalPosition(Vec2(4, 6));
    // The child's offset from the parent is (-6, -14). Its local position must undo the turn, the
    // mirroring and the unequal scale to bring it back to (4, 6); the tolerance allows for
    // rounding in the turn.
    child.SetParent(&parent, true);
    EXPECT_NEAR(child.Position().x, 4, 1e-4f);
    EXPECT_NEAR(child.Position().y, 6, 1e-4f);

    // Everything beneath the parent collapses onto the parent's own position, (10, 20).
    parent.SetLocalScale(0);
    EXPECT_TRUE(finite(child.Position()));
    EXPECT_EQ(Vec2(child.Position()), Vec2(10, 20));
    // No local position can reach (1, 2) through a scale of zero, and undoing the scale would
    // divide by it. The result only has to be finite.
    child.SetPosition(Vec2(1, 2));
    EXPECT_TRUE(finite(child.LocalPosition()));
    child.SetParent(nullptr, true);
    EXPECT_TRUE(finite(child.Position()));
    EXPECT_TRUE(finite(child.LocalScale()));
    // The scale in the world was zero under the parent, and that is what the child keeps on
    // leaving.
    EXPECT_EQ(child.LocalScale(), Vec3(0));
}

} // namespace
} // namespace Engine
