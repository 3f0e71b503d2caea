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
        field("Last", Last).Order(66);
        field("Note", Note);
        field("Counts", Counts);
        field("Prizes", Prizes).Polymorphic();
    }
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
    EXPECT_EQ(Rewritten(R"({"Last":null,"Other":1})"), R"({"Counts":{},"Prizes":[],"Last":2.0})");
    EXPECT_EQ(
        Rewritten(R"({"last":"0.1","Note":"\n\u0001é","Counts":{"blue":1,"0":2},
                           "Prizes":[{"__type":"Gone"},{"Amount":5,"__type":"Coins"}]})"),
        R"({"Note":"\n\u0001é","Counts":{"Blue":1,"Red":2},"Prizes":[{"__type":"Coins","Amount":5}],"Last":0.1})");
}

TEST_F(StoredForms, NumbersTakeTheShortFormThatReadsBack) {
    EXPECT_EQ(TextOf(std::vector<float>{1, 1e-5f, 16777216, 1.0f / 3, 1e15f, NAN}),
              R"([1.0,1E-05,16777216.0,0.333333343,1E+15,"NaN"])");
}

TEST_F(StoredForms, AFailureNamesThePlace) {
    EXPECT_THAT(FailureOf([] { Rewritten(R"({"Counts":{"Red":3000000000}})"); }),
                testing::EndsWith("Path 'Counts.Red'."));
    EXPECT_THAT(FailureOf([] { Rewritten("{\"Prizes\":[1,\n?"); }), testing::HasSubstr("Path 'Prizes[1]', line 2"));
}

} // namespace
} // namespace Engine
