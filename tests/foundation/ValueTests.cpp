/*
 * Checks the value types and helpers that other code builds on: digests, JSON converters, ordered
 * collections, list functions, weighted choice, ranges and text functions. Sample and Tuning exist
 * only to be serialized, the first with one field per converter and the second as a hashed
 * settings asset. Most tests carry one collection through several edits, so each expected value
 * depends on the calls before it. Random functions are pinned by a fixed draw, or by leaving a
 * single possible result.
 */
#include "foundation/Core.Common/Collections/CollectionExtensions.h"
#include "foundation/Core.Common/Collections/IndexedDictionary.h"
#include "foundation/Core.Common/Collections/Pool.h"
#include "foundation/Core.Common/Collections/Scopes.h"
#include "foundation/Core.Common/Collections/Tree.h"
#include "foundation/Core.Common/Extensions/TextExtensions.h"
#include "foundation/Core.Common/Extensions/XmlExtensions.h"
#include "foundation/Core.Common/HashObject.h"
#include "foundation/Core.Common/MathAlgorithms.h"
#include "foundation/Core.Common/PayloadGenerator.h"
#include "foundation/Core.Common/Period.h"
#include "foundation/Core.Common/Range.h"
#include "foundation/Core.Common/WeightedRandomization.h"
#include "foundation/Core.Json/CollectionConverters.h"
#include "foundation/Core.Json/ValueConverters.h"
#include "tests/kit/EngineTest.h"

namespace Core {
namespace {

using testing::ElementsAre;
using ValueTest = Kit::EngineTest;

// With<Converter> chooses the stored form of a single field, and the others use the form of their
// type. Fields are written in the order of Describe, which the exact text comparison below relies
// on.
struct Sample {
    void Describe(Fields& field) {
        field("Version", version);
        field("Period", period);
        field.With<JsonConverterVector2>("Point", point);
        field.With<JsonConverterTimeSpan>("Span", span);
        field.With<JsonConverterEnumDictionary>("Counts", counts);
    }

    Version version;
    Period period = Period::D1;
    Vec2 point;
    TimeSpan span{};
    OrderedMap<Period, int> counts;
};

class Tuning final : public HashObject {
    ENGINE_TYPE(Tuning, HashObject)

    void Describe(Fields& field) override {
        // Comes before Super::Describe, so that Speed precedes Hash in the text. The digest is
        // taken over that text, and swapping the two lines would change it.
        field("Speed", Speed);
        Super::Describe(field);
    }

    int Speed = 1;
};

TEST_F(ValueTest, IdsAndDigestsHaveTheirFixedForms) {
    EXPECT_EQ(Hash::Compute(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Hash::Compute("абв"), "9817de3f4bd1d1d149fc366d46e5e134");
    EXPECT_THAT(PayloadGenerator::Generate(), testing::MatchesRegex("[0-9a-f-]{36}:[0-9]{10}"));

    // A settings asset's digest covers its own compact text, whatever digest it held before.
    Tuning tuning;
    tuning.OnReadFromAsset();
    const std::string digest = Hash::Compute(R"({"Speed":1,"Hash":""})");
    EXPECT_EQ(tuning.Hash(), digest);
    // Run again with the digest already filled in: if the old value took part in the text, the
    // result would differ each time.
    tuning.OnReadFromAsset();
    EXPECT_EQ(tuning.Hash(), digest);
    // Remote data keeps the digest that it came with.
    EXPECT_EQ(Json::Deserialize<Tuning>(Json::Serialize(tuning))->Hash(), digest);
    tuning.Speed = 2;
    tuning.OnReadFromAsset();
    EXPECT_NE(tuning.Hash(), digest);
}

TEST_F(ValueTest, ConvertersWriteTheirStoredForms) {
    const char* text = R"({"Version":"1.4.2","Period":"Total","Point":"0.062;-12","Span":"-1.02:03:04.5000000",)"
                       R"("Counts":{"H1":2}})";
    Sample sample = *Json::Deserialize<Sample>(text);
    // 0.0625 lies exactly between 0.062 and 0.063, and the stored form rounds such a tie to the
    // even digit. The 0.062 read from the text would not test this.
    sample.point.x = 0.0625f;
    EXPECT_EQ(Json::Serialize(sample), text);
    // A field's enum name must match in case: "total" is not taken as Total, and the default D1
    // remains. A number is taken as the enumerator's value.
    EXPECT_EQ(Json::Deserialize<Sample>(R"({"Period":"total"})")->period, Period::D1);
    EXPECT_EQ(Json::Deserialize<Sample>(R"({"Period":60})")->period, Period::M1);
    // A missing third part sorts below an explicit zero.
    EXPECT_LT(Version::Parse("1.4"), Version::Parse("1.4.0"));

    ExpectError("Unable to parse enum value Never");
    // In dictionary keys case does not matter, so "h1" is accepted, while the unknown key is
    // reported and skipped without losing the rest.
    EXPECT_EQ(Json::Deserialize<Sample>(R"({"Counts":{"Never":1,"h1":2}})")->counts.size(), 1U);
    // In turn: a version with one part, a version that is not a string, a point with one
    // coordinate, and a time span whose hour exceeds 23.
    for (const char* bad : {R"({"Version":"1"})", R"({"Version":1.4})", R"({"Point":"3"})", R"({"Span":"24:00"})"}) {
        EXPECT_THAT([&] { Json::Deserialize<Sample>(bad); },
                    testing::ThrowsMessage<JsonException>(testing::StartsWith("Error parsing")));
    }
}

TEST_F(ValueTest, OrderedDictionariesKeepPositionsAndNoticeChangesInAWalk) {
    Properties properties{{"a", 1}, {"b", nullptr}, {"c", 2.5f}};
    // Merging "a" replaces its value in place, and "d" goes to the end. Cleanup drops entries that
    // hold null, such as "b", which leaves a, c, d; the insertion at 1 then gives a, e, c, d.
    properties.Merge("a", "new").Merge("x", nullptr, true).Merge(Properties{{"d", true}}).Cleanup().Insert(1, "e", 7);
    EXPECT_EQ(Json::Serialize(properties), R"({"a":"new","e":7,"c":2.5,"d":true})");
    EXPECT_EQ(properties["d"].ToString(), "True");
    EXPECT_THROW(properties.Add("a", 0), ArgumentError);
    // Even setting a key that already exists counts as a change and breaks off the walk.
    EXPECT_THROW(for (const auto& entry : properties) properties.Set(entry.first, 0), StateError);

    IndexedDictionary<std::string, int> indexed{{"a", 1}, {"b", 2}, {"c", 3}};
    // Removing a pair needs both key and value to match, and "a" holds 1.
    EXPECT_FALSE(indexed.Remove(std::pair<std::string, int>("a", 2)));
    indexed.Sort(std::greater());
    EXPECT_TRUE(indexed.Remove(std::pair<std::string, int>("b", 2)));
    EXPECT_THAT(indexed.Values(), ElementsAre(3, 1));
    // Sorting and removal have moved "a" to another position, so the lookup by key must have
    // followed.
    EXPECT_EQ(indexed["a"], 1);
}

TEST_F(ValueTest, ATreeFlattensToItsPathsAndMovesWholeBranches) {
    TreeRoot<std::string, int> tree;
    tree.Add({"a", "b"}, 5);
    tree.Add({"c"}, 3);
    // Adding a node that already has a parent moves it: "a" leaves the top level and takes "b"
    // along. It has no value of its own, so Flatten lists no entry for it.
    tree.Get("c")->Add(tree.Get("a"));
    using Entry = std::pair<std::vector<std::string>, int>;
    EXPECT_THAT(tree.Flatten(), ElementsAre(Entry{{"c"}, 3}, Entry{{"c", "a", "b"}, 5}));
    EXPECT_THROW(tree.Root.Add("c", 0), ArgumentError);
}

TEST_F(ValueTest, ListsAreEditedAndPooled) {
    std::vector list = {1, 2, 3, 4};
    // Gives 1, 4, 2, 3. The next call changes nothing, since 4 is past the last index, so Pop
    // returns 1. Resize then fills up to 4, 2, 3, 2, 2.
    Move(list, 3, 1);
    Move(list, 0, 4);
    EXPECT_EQ(Pop(list, 0), 1);
    Resize(list, 5, [] { return 2; });
    EXPECT_THAT(Unique(list), ElementsAre(4, 2, 3));
    EXPECT_THAT(ChunkBy(list, 3), ElementsAre(ElementsAre(4, 2, 3), ElementsAre(2, 2)));
    EXPECT_THAT(Shuffled(list, Random::Shared()), testing::UnorderedElementsAreArray(list));
    EXPECT_EQ(RandomExcept(list, {2, 4}), 3);
    // Only 3 has weight, and a draw close to the upper end must not slip on to the weightless
    // items behind it.
    EXPECT_EQ(RandomByWeight(list, [](int x) { return x == 3 ? 5.0f : 0.0f; }, 0.99f), 3);

    // This scope ends with the statement and gives its list back. The next one receives it emptied
    // but with its capacity kept, which saves the allocation.
    ListScope<int>()->resize(1000);
    ListScope<int> again;
    EXPECT_TRUE(again->empty() && again->capacity() >= 1000);

    Pool<const char*> pool;
    for (const char* item : {"a", static_cast<const char*>(nullptr), "b"}) {
        pool.Store(item);
    }
    EXPECT_STREQ(pool.Fetch(), "a");
    // Only "b" is left: the null was not stored, and items come out in the order they went in.
    EXPECT_EQ(pool.size(), 1U);
}

TEST_F(ValueTest, AWeightedChoiceFollowsTheDraw) {
    struct Item {
        int weight;
        int Weight() const { return weight; }
    } light{1}, none{0}, heavy{3};
    const std::vector<Item*> items = {&light, &none, &heavy};
    // The weights add up to 4: a draw of 0 falls to light and 1 to 3 fall to heavy, so none is
    // never chosen. A draw of 4 is beyond the total and falls back to the first item.
    for (const auto& [draw, expected] : {std::pair{0, &light}, {1, &heavy}, {3, &heavy}, {4, &light}}) {
        EXPECT_EQ(WeightedRandomization::Choose(items, {}, [&](int, int) { return draw; }), expected);
    }
    EXPECT_EQ(WeightedRandomization::Choose(items, [&](Item* item) { return item != &light; }), &heavy);
}

TEST_F(ValueTest, RangesRoundToEvenAndHoldUnixTimesExactly) {
    constexpr RangeInt tens{0, 10};
    // 2.5 and 7.5 round to the even neighbours 2 and 8. A factor above 1 runs on past the end of
    // the range, while one below 0 stops at its start.
    EXPECT_THAT((std::array{tens.Lerp(0.25f), tens.Lerp(0.75f), tens.Lerp(2), tens.Lerp(-1)}),
                ElementsAre(2, 8, 20, 0));
    // Ranges that only share an end point do not intersect.
    EXPECT_FALSE(tens.Intersect({10, 20}));
    EXPECT_EQ(tens.Intersect({5, 20})->ToString(), "[5:10]");
    // One second past the end. A float near 1.75 billion has steps of 128, so the comparison must
    // be made in integers.
    EXPECT_FALSE((RangeLong{0, 60} + 1'750'000'000).Contains(std::int64_t(1'750'000'061)));

    EXPECT_EQ(VectorUtilities::LineLineIntersection(Vec2(0, 0), Vec2(2, 2), Vec2(0, 2), Vec2(2, 0)), Vec2(1, 1));
    // The lines cross at (1, 1), which is only the end of the first segment, and that does not
    // count.
    EXPECT_FALSE(VectorUtilities::LineLineIntersection(Vec2(0, 0), Vec2(1, 1), Vec2(0, 2), Vec2(2, 0)));
}

TEST_F(ValueTest, TextHelpers) {
    EXPECT_EQ(ToXML("<a><b>7</b></a>")->get<int>("a.b"), 7);
    EXPECT_FALSE(ToXML(""));
    EXPECT_THROW(ToXML("<a><b"), FormatError);
    // The sign is kept out of the grouping, a run of capitals stays one word, and ToOpacity counts
    // characters, not bytes: "д" takes two bytes in UTF-8. EscapePrefix stops quietly when fewer
    // separators exist than it was asked to remove.
    const std::pair<std::string, const char*> cases[] = {
        {ToNumberGroups(-1234567), "-1 234 567"},
        {ToNumberGroups(-1000), "-1 000"},
        {ToNumberGroups(0), "0"},
        {ToSentenceCase("PlayButtonClick"), "Play button click"},
        {ToSnakeCase("PlayButtonUI"), "play_button_ui"},
        {ToOpacity("дом", 1), "д<color=#00000000>ом</color>"},
        {RemoveEmoji("Ёж 😀é:猫"), "Ёж é猫"},
        {EncodeNewLines("a\r\nb\rc"), "a\\nb\\nc"},
        {EscapePrefix("a_b_c", "_", 5), "c"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
    // In ascending order, with each neighbouring pair compared both ways. Digits compare as
    // numbers, so 9 precedes 10, and the twenty nines exceed 64 bits, so they must not be parsed
    // into an integer.
    const std::vector<std::string> sorted = {" ", "page9", "page10", "page99999999999999999999", "pagea", "x"};
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        EXPECT_LT(NaturalCompare(sorted[i - 1], sorted[i]), 0) << sorted[i];
        EXPECT_GT(NaturalCompare(sorted[i], sorted[i - 1]), 0) << sorted[i];
    }
}

} // namespace
} // namespace Core
