#include "engine/core/Sealed.h"
#include "engine/json/JsonValue.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Sealed, ATextComesBackAsItWasWrittenAndReadsAsTheSameJson) {
    for (const std::string_view text : {R"({"Digest":"0a","Played":[1,2]})", "[\n  {\"ID\": 1}\n]\n", "{}", ""}) {
        SCOPED_TRACE(text);
        const std::string sealed = Sealed(text);
        const Unsealed read = Unseal(sealed);
        EXPECT_EQ(read.Seal, Seal::Whole);
        EXPECT_EQ(read.Text, text);
        // A reader that knows no digest, as an earlier release, takes the comment for none of the file's values.
        if (!text.empty()) {
            EXPECT_EQ(JsonValue::Parse(sealed).Tree(), JsonValue::Parse(text).Tree());
        }
    }
    // What an earlier release wrote, or one that dropped the comment as it wrote the file again.
    EXPECT_EQ(Unseal(R"({"a":1})").Seal, Seal::None);
    EXPECT_EQ(Unseal(R"({"a":1})").Text, R"({"a":1})");
}

TEST(Sealed, NoChangeOfOneByteComesBackWhole) {
    const std::string sealed = Sealed(R"({"Digest":"0123","Owner":"42","Numbers":[7]})");
    for (std::size_t at = 0; at < sealed.size(); ++at) {
        for (const char change : {'\x01', '\x20'}) {
            std::string damaged = sealed;
            damaged[at] = char(damaged[at] ^ change);
            const Unsealed read = Unseal(damaged);
            ASSERT_NE(read.Seal, Seal::Whole) << "byte " << at;
            // Without the comment's opening the text is no JSON at all, and reads as damaged for that.
            if (read.Seal == Seal::None) {
                EXPECT_THROW(JsonValue::Parse(read.Text), Error) << "byte " << at;
            }
        }
    }
    // Cut short, or with more after it.
    EXPECT_EQ(Unseal(sealed.substr(0, sealed.size() - 1)).Seal, Seal::Broken);
    EXPECT_EQ(Unseal(sealed.substr(0, sealed.size() - 5)).Seal, Seal::Broken);
    EXPECT_EQ(Unseal(sealed + Sealed("")).Seal, Seal::Broken);
}

} // namespace
} // namespace Engine
