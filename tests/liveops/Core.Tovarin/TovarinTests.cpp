/*
 * Drives the Tovarin client from both ends: manifests are handed straight to its loading
 * callbacks, and its calls go to a loopback server whose record of requests is then compared.
 * Connect has to come before a call that should reach the server; without it the client has no
 * address, which one test relies on. Calls are tasks, and Finish pumps the server until they have
 * a result. Admin rights decide whether the client collects tests and which environment it names
 * in its requests.
 */
#include "app/Core.Cheats/CheatItems.h"
#include "foundation/Core.Common/ApplicationEventSignal.h"
#include "foundation/Core.Common/Constants.h"
#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Json/Json.h"
#include "liveops/Core.Tovarin/TovarinManager.h"
#include "tests/kit/LoopbackServer.h"
#include "tests/kit/game/GameTest.h"

namespace Core::Tovarin {
namespace {

using Kit::LoopbackServer;

class TovarinTest : public Kit::GameTest {
public:
    TovarinManager& Client() { return Get<TovarinManager>(); }

    // Both addresses lead to the same server, so a request arrives whichever environment the
    // client picks, and the query string shows which one it was.
    void Connect(const LoopbackServer& server) {
        const auto config = JsonValue::Parse(
            fmt::format(R"({{"_urls":[{{"_server":"Tovarin","_production":"{0}","_staging":"{0}"}}]}})", server.Url()));
        Fields::Of(Get<ServerConfig>()).Read(JsonReader(config));
        Get<ServerConfig>().Setup(Environment::Staging);
    }

    // An exception in the call comes out here, which the garbled collection below depends on.
    template <class T>
    static T Finish(const Task<T>& call) {
        LoopbackServer::Pump(call);
        return call.Result();
    }
};

TEST(ManifestTest, OneCampaignIsKeptForEachContentAndItsTimeToLiveNeverWraps) {
    Manifest manifest{std::nullopt, std::nullopt, std::nullopt};
    EXPECT_FALSE(manifest.Validate(nullptr));
    // Both campaigns share the content "pack"; the one inserted first stays and the second is
    // dropped.
    manifest.InsertLoadableCampaign({.ID = "first", .Content = "pack"});
    manifest.InsertLoadableCampaign({.ID = "second", .Content = "pack"});
    ASSERT_EQ(manifest.GetLoadableCampaigns().size(), 1);
    EXPECT_EQ(manifest.GetLoadableCampaigns()[0].ID, "first");

    EXPECT_EQ(Distribution{.Type = "permanent"}.TTL(), INT64_MAX);
    // Till is in seconds and the result in milliseconds, with 2,592,000 seconds (30 days) added:
    // (1,700,000,000 + 2,592,000) * 1000. For INT64_MAX both the sum and the product would
    // overflow, so the result must be capped and stay above this one.
    EXPECT_EQ(Distribution{.Till = 1'700'000'000}.TTL(), 1'702'592'000'000);
    EXPECT_GT(Distribution{.Till = INT64_MAX}.TTL(), 1'702'592'000'000);
}

TEST_F(TovarinTest, AReceivedManifestReplacesTheCurrentOneUnlessItIsBroken) {
    Client().OnLoadingSuccess(R"({"abtests":[{"id":"a","status":3}],"parameters":{"lives":5}})");
    // The tests are replaced, "b" for "a", and a null list of campaigns reads as an empty one.
    // This manifest has no parameters, so those of the one before are kept, as the serialized text
    // below shows.
    Client().OnLoadingSuccess(R"({"campaigns":null,"abtests":[{"id":"b","status":"HIDDEN"}]})");
    for (const auto broken : {"<html>", R"({"campaigns":7})", R"({"campaigns":[{"version":1e99}]})"}) {
        Logged().AllowError("");
        Client().OnLoadingSuccess(broken);
    }
    // One exception for each broken text: one that is no JSON, one with a number for a list and
    // one with a version out of range. None of them alters the manifest taken before.
    EXPECT_EQ(Logged().Count("", LogLevel::Exception), 3);
    EXPECT_EQ(Json::Serialize(Client().GetManifest()),
              R"({"campaigns":[],"extendedCampaigns":[],"abtests":[{"id":"b","status":"HIDDEN"}],)"
              R"("parameters":{"lives":5}})");
}

TEST_F(TovarinTest, ALogLineQuotesOnlyTheStartOfAHugeManifest) {
    const std::string campaigns = R"({"abtests":[{"id":"a","status":3}],"parameters":{"note":")";
    // The note is 1,048,576 characters long. Success and failure each log one line that gives the
    // full size, and neither may quote as many as 4,096 of them in a row.
    const std::string manifest = campaigns + std::string(1 << 20, 'x') + R"("}})";
    Client().OnLoadingSuccess(manifest);
    TovarinManager::OnLoadingFailure(manifest, "HTTP 500");
    EXPECT_EQ(Logged().Count(fmt::format("... ({} bytes in all)", manifest.size()), LogLevel::Info), 2);
    EXPECT_FALSE(Logged().Has(std::string(4096, 'x')));
    EXPECT_EQ(Client().GetManifest().GetABTests().size(), 1u) << "the manifest itself is read whole";
}

TEST_F(TovarinTest, LoadsKeepFiveMinutesApartUnlessTheRealClockJumps) {
    struct Downloading final : TovarinManager {
        Task<> Load() override {
            ++loads;
            // The override has to note the time of the load itself, since the client measures its
            // interval from here.
            _update = TimeMachine::NowUnixMilliseconds();
            return {};
        }

        int loads = 0;
    };

    const auto client = ProjectContainer().Create<Downloading>();
    const auto resume = [&] { Get<EventDispatcher>().Dispatch(ApplicationEventSignal::RESUME); };
    resume();
    // At 298 seconds neither the resumes nor the tick may load again. After 1.9 more the time is
    // 299.9 and the count is still one; another 0.2 passes the 300 seconds and brings the second
    // load.
    TimeMachine::SetTimelapse(298);
    resume();
    resume();
    client->Tick();
    RunFor(1.9);
    EXPECT_EQ(client->loads, 1);
    RunFor(0.2);
    EXPECT_EQ(client->loads, 2);

    client->Tick();
    // A jump of 60,000 ms is tolerated, while 60,001 ms, here backwards, forces a load. Both are
    // far below five minutes, so the interval itself cannot be what triggers it.
    for (const auto [gap, loads] : {std::pair{60'000, 2}, {-60'001, 3}}) {
        GetClock().SetUnixMilliseconds(GetClock().UnixMilliseconds() + gap);
        client->Tick();
        EXPECT_EQ(client->loads, loads);
    }
}

TEST_F(TovarinTest, WithoutAnAddressNothingIsSentButTheManifestIsCleaned) {
    Client().OnLoadingSuccess(R"({"extendedCampaigns":[{}],"abtests":[{}],"parameters":{"lives":5}})");
    // The task is done at once, without pumping, since there is nothing to wait for.
    EXPECT_TRUE(Client().Collect().IsDone());
    EXPECT_TRUE(Logged().Has("[Tovarin] Skipped: the service has no address"));

    ExpectError("[Tovarin] AB Test Cleanup failure: the service has no address");
    EXPECT_FALSE(Client().Cleanup(false).Result());
    // The cleanup reports false because the service was not told, yet the saved manifest has lost
    // its tests, extended campaigns and parameters all the same.
    EXPECT_EQ(Persistence::Load("Manifest.json"), R"({"campaigns":[],"extendedCampaigns":[],"abtests":[]})");
}

TEST_F(TovarinTest, ThePlayersBuildCallsProductionAndNeverCollects) {
    // The acknowledgement alone is answered with 500, which must turn into a false result and a
    // logged error.
    LoopbackServer server([](const auto& call) {
        return LoopbackServer::Answer{"report", call.Target.starts_with("/abtest/acknowledge") ? 500 : 200};
    });
    Connect(server);
    Finish(Client().Collect());
    EXPECT_EQ(Finish(Client().InspectCampaigns()), "report");
    EXPECT_TRUE(Finish(Client().Enforce("lives", std::nullopt)));

    const auto calls = server.Calls();
    // Collect was called too but leaves no request, as this build has no admin rights. The
    // environment is production although Connect set up staging.
    ASSERT_EQ(calls.size(), 2);
    EXPECT_EQ(calls[0].Target, "/inspect?environment=production");
    EXPECT_THAT(calls[0].Body, testing::HasSubstr(R"("useClientTimeAsServer":"false","parameters":{)"));
    EXPECT_EQ(calls[1].Method + " " + calls[1].Header("Content-Type"), "POST application/json");
    // A missing cohort is sent as null. The timestamp is worked out after the call, so the bodies
    // match as long as the game's clock is still in the same second.
    EXPECT_EQ(calls[1].Body, fmt::format(R"({{"user_id":"{}","ab_test":"lives","cohort":null,"timestamp":{},)"
                                         R"("useClientTimeAsServer":"false"}})",
                                         Get<IProfileManager>().UserID(), TimeMachine::NowUnixSeconds()));

    ExpectError("[Tovarin] AB Test Acknowledge failure: lives:A - ");
    EXPECT_FALSE(Finish(Client().Acknowledge({"lives", "A"})));
}

TEST_F(TovarinTest, AnAdminPicksACohortOfTheCollectedTestsAndEnforcesIt) {
    std::atomic<bool> isGarbled = false;
    LoopbackServer server([&](const auto& call) -> LoopbackServer::Answer {
        if (call.Target == "/environments") {
            return {R"(["develop","staging"])"};
        }
        // An object where a list is expected makes the collection throw. The controls built
        // afterwards show that the tests collected before it are kept.
        return {isGarbled ? "{}" : R"([{"id":"bare"}, {"id":"absent","cohorts":["A"]},
            {"id":"over","cohorts":["A"],"status":"COMPLETED"}, {"id":"open","cohorts":["A","B"],"status":"HIDDEN"}])"};
    });
    Connect(server);
    Constants::SetAdmin(true);
    Finish(Client().Prepare());
    EXPECT_THAT(Client().Environments(), testing::ElementsAre("develop", "staging"));
    Finish(Client().Collect());
    isGarbled = true;
    EXPECT_THROW(Finish(Client().Collect()), JsonException);
    isGarbled = false;

    for (const auto [id, last] : {std::pair{"bare", "NOT SET"}, {"absent", "!UNAVAILABLE"}, {"over", "!COMPLETED"}}) {
        EXPECT_EQ(dynamic_cast<Cheats::Text&>(*Client().BuildControls(id).back()).GetValue(), last);
    }
    const CheatItems controls = Client().BuildControls("open");
    // Choices count from zero, so 1 picks "B" out of "A" and "B". The next control sends the
    // choice and hides the menu.
    controls.at(1)->Execute(1);
    EXPECT_EQ(controls.at(2)->Execute({}), CheatAction::Hide);
    // Two collections were asked for above; the third follows the enforcement. Requests 0 to 2
    // were the environments and those two collections, which makes the enforcement number 3.
    LoopbackServer::Pump(Until([&] { return Logged().Count("AB Test Collect success") == 3; }));
    EXPECT_EQ(server.Calls().at(3).Target, "/abtest/enforce?environment=staging");
    EXPECT_THAT(server.Calls().at(3).Body, testing::HasSubstr(R"("ab_test":"open","cohort":"B")"));
}

} // namespace
} // namespace Core::Tovarin
