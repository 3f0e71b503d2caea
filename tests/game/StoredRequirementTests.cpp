#include "app/Core.Requirements/LogicRequirements.h"
#include "foundation/Core.Json/Json.h"
#include "tests/kit/game/GameTest.h"

using namespace Core;

namespace {

using StoredRequirementTest = Kit::GameTest;

// Remote data and settings give the keys in any order. What a requirement looks at, its "Reference" and its "Period",
// is written after every other key of its object.
TEST_F(StoredRequirementTest, WhatARequirementLooksAtIsWrittenLast) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Period": "D7", "__type": "RequirementRateUsCNT", "Value": 1, "Operator": "<"})",
         R"({"__type":"RequirementRateUsCNT","Operator":"<","Value":1,"Period":"D7"})"},
        {R"({"Period": "D1", "Operator": ">=", "Value": 2, "AdvertType": 1, "__type": "RequirementAdvertWatchCount"})",
         R"({"__type":"RequirementAdvertWatchCount","AdvertType":1,"AdvertPlacement":"","Operator":">=","Value":2,)"
         R"("Period":"D1"})"},
        {R"({"Period": "Total", "__type": "RequirementPaymentCNT", "Operator": ">=", "Value": 1})",
         R"({"__type":"RequirementPaymentCNT","Operator":">=","Value":1,"Period":"Total"})"},
        {R"({"Period": "D30", "Reference": "b1", "__type": "RequirementOfferCount", "Value": 1, "Operator": ">="})",
         R"({"__type":"RequirementOfferCount","Operator":">=","Value":1,"Reference":"b1","Period":"D30"})"},
    };
    for (const auto& [stored, written] : cases) {
        const auto all = Json::Deserialize<RequirementAND>(fmt::format(R"({{"AND": [{}]}})", stored));
        EXPECT_EQ(Json::Serialize(all), fmt::format(R"({{"AND":[{}]}})", written)) << stored;
    }
}

// Remote data may name a class only from the table of those that it may hold.
TEST_F(StoredRequirementTest, ATypeNameReachesOnlyTheClassesThatDataMayHold) {
    constexpr const char* disabled = R"({"NOT":{"$type":"Core.Requirements.RequirementDISABLED, Core.Requirements"}})";
    const auto inverted = Json::Deserialize<RequirementNOT>(disabled);
    EXPECT_EQ(Json::Serialize(inverted), disabled);
    EXPECT_EQ(Json::Serialize(inverted, Formatting::Compact, JsonSettings::Plain()), R"({"NOT":{}})");
    for (const char* name : {"Core.ContainerContextHook, Core", "Engine.EventDispatcher, Engine"}) {
        const std::string text = fmt::format(R"({{"NOT": {{"$type": "{}"}}}})", name);
        EXPECT_THROW(Json::Deserialize<RequirementNOT>(text), JsonException) << name;
    }
}

} // namespace
