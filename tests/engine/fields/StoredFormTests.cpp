/*
 * Reads JSON into a small record, clones it and writes it out again, so that one comparison covers
 * reading, copying and writing. One Describe per type names the members for both directions. The
 * record has an optional, a map with enum keys and a list of polymorphic elements, and the tests
 * take it from lenient reading through the place named in a failure to what can be saved of
 * damaged text.
 */
#include "tests/engine/CoreTest.h"

#include "engine/fields/Fields.h"
#include "engine/fields/TypeRegistry.h"

namespace Engine {
namespace {

using StoredForms = CoreTest;

BOOST_DEFINE_ENUM_CLASS(Tint, Red, Blue)

struct Prize : Object {
    ENGINE_TYPE(Prize, Object)
};

struct Coins : Prize {
    ENGINE_TYPE(Coins, Prize)
    void Describe(Fields& field) override { field("Amount", Amount); }
    int Amount = 0;
};

struct Save {
    void Describe(Fields& field) {
        // The order number puts Last behind the others in the written text, although it is
        // described first.
        field("Last", Last).Order(66);
        field("Note", Note);
        field("Counts", Counts);
        // Each element is written with its "__type" first, but is read wherever that member stands
        // in it.
        field("Prizes", Prizes).Polymorphic();
    }
    // A value that is null, missing or unreadable leaves this default, which is why 2.0 turns up
    // in so many results.
    float Last = 2;
    std::optional<std::string> Note;
    OrderedMap<Tint, int> Counts;
    std::vector<std::shared_ptr<Prize>> Prizes;
};

template <class T>
std::string TextOf(const T& value) {
    JsonWriter out;
    WriteValue(value, out);
    return out.Take();
}

std::string Rewritten(std::string_view text) {
    return TextOf(CloneValue(ReadValue<Save>(JsonReader(JsonValue::Parse(text)))));
}

TEST_F(StoredForms, ARecordIsReadLenientlyAndWrittenInItsOneForm) {
    TypeRegistry::Current().AddPolymorphs<Coins>();
    // An empty Note is left out, while an empty map and list are still written. The unknown member
    // is dropped.
    EXPECT_EQ(Rewritten(R"({"Last":null,"Other":1})"), R"({"Counts":{},"Prizes":[],"Last":2.0})");
    // Member names and enum keys match in any case, a key may also be the enum's number, so "0" is
    // Red, and a number may come as a string. The element of an unregistered type is dropped.
    EXPECT_EQ(
        Rewritten(R"({"last":"0.1","Note":"\n\u0001é","Counts":{"blue":1,"0":2},
                           "Prizes":[{"__type":"Gone"},{"Amount":5,"__type":"Coins"}]})"),
        R"({"Note":"\n\u0001é","Counts":{"Blue":1,"Red":2},"Prizes":[{"__type":"Coins","Amount":5}],"Last":0.1})");
}

TEST_F(StoredForms, NumbersTakeTheShortFormThatReadsBack) {
    // A third needs nine digits to read back as the same float. NaN goes out as a string, since
    // JSON has no such number.
    EXPECT_EQ(TextOf(std::vector<float>{1, 1e-5f, 16777216, 1.0f / 3, 1e15f, NAN}),
              R"([1.0,1E-05,16777216.0,0.333333343,1E+15,"NaN"])");
}

TEST_F(StoredForms, AFailureNamesThePlace) {
    // The value is beyond the 2147483647 that an int holds.
    EXPECT_THAT(FailureOf([] { Rewritten(R"({"Counts":{"Red":3000000000}})"); }),
                testing::EndsWith("Path 'Counts.Red'."));
    EXPECT_THAT(FailureOf([] { Rewritten("{\"Prizes\":[1,\n?"); }), testing::HasSubstr("Path 'Prizes[1]', line 2"));
}

TEST_F(StoredForms, ADamagedTextGivesWhatStillReads) {
    TypeRegistry::Current().AddPolymorphs<Coins>();
    // The comma and bracket inside the note make sure that a cut or a scan does not take text in a
    // string for structure.
    const std::string sound = R"({"Note":"a, [b","Counts":{"Red":1,"Blue":2},"Prizes":[{"__type":"Coins","Amount":5},)"
                              R"({"__type":"Coins","Amount":6}],"Last":0.5})";
    // The count of losses covers only what is well formed but does not fit its type. What is cut
    // off or broken counts as 0.
    const struct {
        std::string text;
        std::string salvaged;
        std::size_t losses;
    } cases[] = {
        // Cut short or broken part-way: the whole values before the damage, and no element that is not whole.
        {sound.substr(0, sound.find("6}")),
         R"({"Note":"a, [b","Counts":{"Red":1,"Blue":2},"Prizes":[{"__type":"Coins","Amount":5}],"Last":2.0})", 0},
        {sound.substr(0, sound.find("[b") + 1), R"({"Counts":{},"Prizes":[],"Last":2.0})", 0},
        {R"({"Note":"a" "Last":3, "Counts":{"Red":12)", R"({"Note":"a","Counts":{},"Prizes":[],"Last":2.0})", 0},
        {R"({"Last":3, "Counts":{"Red":12 ?)", R"({"Counts":{"Red":12},"Prizes":[],"Last":3.0})", 0},
        {std::string(sound).replace(sound.find("Blue"), 4, "Bl\xFF!"),
         R"({"Note":"a, [b","Counts":{"Red":1},)"
         R"("Prizes":[],"Last":2.0})",
         0},
        // Well formed, but not of its form: the member or element that does not read is left out.
        {std::string(sound).replace(sound.find("5}"), 1, "[5]"),
         R"({"Note":"a, [b","Counts":{"Red":1,"Blue":2},"Prizes":[{"__type":"Coins","Amount":0},)"
         R"({"__type":"Coins","Amount":6}],"Last":0.5})",
         1},
        {R"({"Counts":{"Green":1,"Blue":true},"Last":[]})", R"({"Counts":{},"Prizes":[],"Last":2.0})", 3},
        {"[", "", 0},
        {"x", "", 0},
        {"[1, 2]", "", 0},
    };
    for (const auto& [text, salvaged, losses] : cases) {
        SCOPED_TRACE(text);
        std::vector<std::string> lost;
        std::string read;
        try {
            const auto save = SalvageValue<std::optional<Save>>(JsonValue::ParseBeginning(text), lost);
            // Text without a usable record gives an empty string, whether the reading yields no
            // value or throws.
            read = save ? TextOf(*save) : "";
        } catch (const JsonException&) {
            // Nothing of it reads.
        }
        EXPECT_EQ(read, salvaged);
        EXPECT_EQ(lost.size(), losses);
    }
}

} // namespace
} // namespace Engine
