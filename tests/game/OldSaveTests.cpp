#include "engine/json/JsonValue.h"
#include "engine/platform/BuildPaths.h"
#include "engine/platform/Platform.h"
#include "meta/Game.Auction/AuctionProfile.h"
#include "meta/Game.Pawnshop/PawnshopProfile.h"
#include "meta/Game.Progression/ProgressionProfile.h"
#include "tests/kit/game/GameTest.h"

#include <boost/json.hpp>

#include <fstream>
#include <set>

namespace {

using namespace Core;

/// A player who won six levels, collected at the pawnshop, sold a find and still holds two, bought a bundle and watched
/// two adverts, as the game of the first release stored it.
const Path SAVES = Path(Engine::BuildPaths::Tests) / "game" / "saves" / "six-levels";
/// A minute after that game was closed.
constexpr std::int64_t REOPENED_AT = 1'798'526'056'000 + 60'000;

boost::json::value ReadJson(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(stream), {}};
    return Engine::JsonValue::Parse(text).Tree();
}

/// Reports each value of `before` that `after` no longer holds. A list may have grown at its end; the paths in
/// `moving` are those that time changes.
void ExpectKept(const boost::json::value& before, const boost::json::value& after, const std::string& path,
                const std::set<std::string>& moving) {
    if (moving.contains(path)) {
        return;
    }
    if (before.is_object() && after.is_object()) {
        for (const auto& [key, value] : before.as_object()) {
            const std::string inner = path + "/" + std::string(key);
            const auto* kept = after.as_object().if_contains(key);
            EXPECT_TRUE(kept != nullptr) << inner << " is gone";
            if (kept) {
                ExpectKept(value, *kept, inner, moving);
            }
        }
    } else if (before.is_array() && after.is_array()) {
        const auto& old = before.as_array();
        const auto& now = after.as_array();
        ASSERT_GE(now.size(), old.size()) << path << " lost entries";
        for (std::size_t i = 0; i < old.size(); ++i) {
            ExpectKept(old[i], now[i], path + "/" + std::to_string(i), moving);
        }
    } else {
        EXPECT_EQ(boost::json::serialize(before), boost::json::serialize(after)) << "at " << path;
    }
}

class OldSaveTest : public Kit::GameTest {
protected:
    void SetUp() override {
        std::filesystem::copy(SAVES, DataFolder(), std::filesystem::copy_options::recursive);
        GetClock().SetUnixMilliseconds(REOPENED_AT);
        Boot();
    }
    bool WithTutorials() const override { return true; }
    bool WithOffers() const override { return true; }

    Path Saved(std::string_view name) const { return DataFolder() / "game" / name; }
};

TEST_F(OldSaveTest, LoadsWithNothingLost) {
    EXPECT_EQ(Record<Game::Progression::ProgressionProfile>().LevelGlobalID(), 6);
    auto& auction = Record<Game::Auction::AuctionProfile>();
    ASSERT_EQ(auction.Inventory().Items().size(), 2U);
    EXPECT_EQ(auction.Trade().TradeItems.at(0).State, Game::Auction::TradeItemState::InProcess);
    // The pawnshop held 389 and has counted on since.
    EXPECT_GE(Record<Game::Pawnshop::PawnshopProfile>().CollectedAmount(), 389.0f);
    RunFor(2);
    Quit();
    // Nothing of the inventory or the payments was held back or went wrong.
    for (const std::string_view part : {"[Inventory]", "[Purchase]"}) {
        EXPECT_FALSE(Logged().Has(part, Engine::LogLevel::Warning)) << part;
    }

    // None of the files was taken for damaged and put aside.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr(".bad"))) << entry.path();
    }
    ExpectKept(ReadJson(SAVES / "game" / "Profile.json"), ReadJson(Saved("Profile.json")), "",
               {"/SaveID", "/CurrentVersion", "/Timestamp", "/Timespend", "/Records/PawnshopProfile"});
    // Each journal keeps what it held; the one of sessions has added this one.
    for (const std::string_view journal : {"Adverts.json", "Inventory.json", "Manifest.json", "Sessions.json"}) {
        ExpectKept(ReadJson(SAVES / "game" / journal), ReadJson(Saved(journal)), std::string(journal), {});
    }
    ExpectKept(ReadJson(SAVES / "Preferences.json"), ReadJson(DataFolder() / "Preferences.json"), "Preferences", {});
}

} // namespace
