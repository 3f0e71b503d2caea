/*
 * Publishes configuration values to a backend, starts the game and looks at what became of them:
 * the advert settings, the update window and the log. Arrange is assigned before the boot, because
 * the values must be published by the time the services read them. Boot then starts the services,
 * and a short run lets late readers have their turn. The expectations that follow say which values
 * took effect, which left the defaults in force and how often a complaint was logged.
 */
#include "adverts/Core.Advert/AdvertRepository.h"
#include "engine/platform/Preferences.h"
#include "tests/kit/game/ServicesTest.h"

using namespace Core;
using namespace Core::Advert;

namespace {

using RemoteConfigTest = Kit::ServicesTest;

// The hash decides, not the content. "b" has no hash, just like "a", so it changes nothing; "c"
// brings the hash "1" and is taken; "d" repeats "1" and is passed over, which leaves "c" in force.
// A null takes the override away and brings back the config read at the start.
TEST_F(RemoteConfigTest, AnOverrideIsTakenWhenItComesGoesOrChangesItsHash) {
    Boot();
    AdvertSettings& settings = Get<AdvertSettings>();
    const auto original = settings.Config();
    const auto offer = [&](const char* json) {
        const bool changed = settings.Alter(Json::Deserialize<AdvertConfig>(json));
        settings.Apply();
        return changed;
    };

    EXPECT_FALSE(offer("null"));
    EXPECT_TRUE(offer(R"({"ID": "a"})"));
    EXPECT_FALSE(offer(R"({"ID": "b"})"));
    EXPECT_TRUE(offer(R"({"ID": "c", "Hash": "1"})"));
    EXPECT_FALSE(offer(R"({"ID": "d", "Hash": "1"})"));
    EXPECT_EQ(settings.Config()->ID, "c");
    EXPECT_TRUE(offer("null"));
    EXPECT_EQ(settings.Config(), original);
}

TEST_F(RemoteConfigTest, HostileValuesAreLoggedAndLeaveTheDefaults) {
    Arrange = [&] {
        Backend().Publish("advert_disabled", "yes");
        // A number beyond the range of a double stands here where the settings expect an object.
        Backend().Publish("AdvertConfig:Default", R"({"RewardedAdUnit": 1e999})");
        Backend().Publish("RateUsConfig:RateUsConfig",
                          R"({"Triggers": [null, {"Trigger": "../x", "Requirements": [null]}]})");
        // The major version does not fit into 32 bits. Had it been read as a very high version,
        // the update window would open, and the last expectation rules that out.
        Backend().Publish("HardSoftUpdateConfig",
                          R"({"HardVersion": "99999999999.0", "PlatformVersions": [null], "Reward": null})");
    };
    Logged().AllowError("Cannot parse JSON for key");
    Boot();
    RunFor(1);
    EXPECT_TRUE(Logged().Has("Cannot parse JSON for key 'advert_disabled' with data: 'yes'"));
    EXPECT_TRUE(Get<AdvertRepository>().Enabled());
    EXPECT_EQ(Get<AdvertRepository>().Refresh()->RewardedAdUnit.ID(), "rewarded-android");
    EXPECT_FALSE(TryFind("UpdateWindow"));
}

class RemoteConfigWithOffersTest : public Kit::ServicesTest {
protected:
    // Without the offers, nothing would read the two offer values published below.
    bool WithOffers() const override { return true; }
};

// The update check reads its value at the first change of state and the offers theirs as they register, both before
// the news that the values are in; a value that cannot be used is still named once in a run.
TEST_F(RemoteConfigWithOffersTest, AValueThatCannotBeUsedIsLoggedOnceInARun) {
    // 300 << 10 is 307,200 spaces, so this value is refused for what it is, while the two others
    // are broken JSON and an unknown type.
    const std::string large(300 << 10, ' ');
    const std::pair<const char*, std::string> values[] = {
        {"HardSoftUpdateConfig", R"({"SoftVersion": [)"},
        {"offer_coin_chest_timing", R"({"__type": "NoSuchTiming"})"},
        {"offer_coin_chest_visual", large},
    };
    Arrange = [&] {
        for (const auto& [key, json] : values) {
            Backend().Publish(key, json);
        }
    };
    Logged().AllowError("[RemoteConfig] ");
    Boot();
    RunFor(3);
    for (const auto& [key, json] : values) {
        EXPECT_EQ(Logged().Count(fmt::format("for key '{}'", key), Engine::LogLevel::Error), 1) << key;
    }
}

TEST_F(RemoteConfigTest, AValueFarLargerThanAnySettingsIsRefusedAndNotQuoted) {
    std::string versions = R"({"HardVersion": "99.0", "PlatformVersions": [)";
    for (int i = 0; i < 30000; ++i) {
        versions += R"({"Platform": "iOS"},)";
    }
    // The comma after the last entry becomes the closing bracket. The text is then well-formed
    // JSON of a little over 600,000 bytes, so that its size is the one reason to refuse it.
    versions.back() = ']';
    versions += '}';
    Arrange = [&] { Backend().Publish("HardSoftUpdateConfig", versions); };
    Logged().ExpectError(fmt::format(
        "[RemoteConfig] The value for key 'HardSoftUpdateConfig' is refused: it has {} bytes", versions.size()));
    Boot();
    RunFor(1);
    EXPECT_FALSE(TryFind("UpdateWindow"));
    EXPECT_FALSE(Logged().Has(R"({"Platform": "iOS"})"));
}

TEST_F(RemoteConfigTest, AdvertsThatAreSwitchedOffHaveTheirUnitsDisabledAtTheNextStart) {
    WriteAsset("settings/Empty.json", R"({"__type": "AdvertSettings", "_config": {"ID": "AdvertConfig:Empty",
        "RewardedAdUnit": {"_androidID": "r"}, "InterstitialAdUnit": {"_defaultID": "elsewhere"}}})");
    std::shared_ptr<AdvertSettings> empty;
    Arrange = [&] {
        Backend().Publish("advert_disabled", "true");
        Get<AdvertRepository>().Register(empty = Assets::Load<AdvertSettings>("settings/Empty"));
    };
    Boot();
    Step(2);
    EXPECT_FALSE(Get<AdvertRepository>().Enabled());
    EXPECT_TRUE(Mediation().Options()->DisabledUnits.empty());
    // The second start does not register these settings again, so the units it disables must come
    // from what the first start stored. The interstitial has just a default ID and none for
    // Android, hence the empty string after "r". The stored key is gone once it has been used.
    empty.reset();

    Arrange = [] {};
    Reboot();
    Step(2);
    EXPECT_EQ(Mediation().Options()->DisabledUnits, (std::vector<std::string>{"r", ""}));
    EXPECT_FALSE(Preferences::Current().Has(AdvertRepository::KEY));
}

} // namespace
