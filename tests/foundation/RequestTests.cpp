/*
 * Sends requests to a loopback server that echoes what it receives, so a test can compare the
 * target, content type and body as they arrived. The number of calls the server has recorded shows
 * how often a request was tried. The last test needs no server: it checks which address the server
 * configuration picks after a restart.
 */
#include "engine/assets/Assets.h"
#include "engine/platform/Preferences.h"
#include "foundation/Core.Common/CommonInstaller.h"
#include "foundation/Core.Common/HashObject.h"
#include "foundation/Core.Common/Server/Request.h"
#include "foundation/Core.Common/Server/ServerConfig.h"
#include "tests/kit/EngineTest.h"
#include "tests/kit/LoopbackServer.h"

namespace Core {
namespace {

using Kit::LoopbackServer;

class RequestTest : public Kit::EngineTest {
protected:
    RequestTest() {
        WriteAsset("settings/Servers.json", R"({"__type": "ServerConfig",
            "_urls": [{"_server": "Main", "_production": "https://live", "_staging": "https://trial"}]})");
    }

    Runtime::Installers Installers() override { return {std::make_shared<CommonInstaller>()}; }

    // Executing only yields a task; the server has to be pumped for the answer to arrive, after
    // which the result can be read.
    static WebResponse Send(const Request& request) {
        const auto task = request.Execute();
        LoopbackServer::Pump(task);
        return task.Result();
    }

    // The path chooses the behaviour: "/broken" answers with 503, "/stall" sets the last flag of
    // the answer, and other paths are echoed with 200.
    LoopbackServer server{[](const LoopbackServer::Call& call) -> LoopbackServer::Answer {
        return {fmt::format("{} [{}] {}", call.Target, call.Header("Content-Type"), call.Body),
                call.Target == "/broken" ? 503 : 200, call.Target == "/stall"};
    }};
};

TEST_F(RequestTest, TheMethodDecidesWhereParametersAndBodyGo) {
    // Parameters are added as b, a and arrive sorted by name. They go into the address for GET and
    // for POST with data; a POST without data sends them as a form and replaces the content type
    // that was set. PUT passes on neither parameters nor data.
    const struct {
        const char *method, *data, *expected;
    } cases[] = {
        {"GET", "{}", "/?x=0&a=1&b=2 [application/json] "},
        {"POST", "{}", "/?x=0&a=1&b=2 [application/json] {}"},
        {"POST", "", "/?x=0 [application/x-www-form-urlencoded] a=1&b=2"},
        {"PUT", "{}", "/?x=0 [] "},
    };
    for (const auto& [method, data, expected] : cases) {
        Request request(server.Url() + "/?x=0");
        request.Method(method).ContentType("application/json").Data(data).Parameter("b", "2").Parameter("a", "1");
        EXPECT_EQ(Send(request).Body, expected) << method;
    }
}

TEST_F(RequestTest, AFailureIsTriedAgainAndThenHandedBack) {
    EXPECT_EQ(Send(Request(server.Url() + "/broken")).Status, 503);
    // Without a setting of its own a request is tried three times.
    EXPECT_EQ(server.Calls().size(), 3U);

    const WebResponse stalled = Send(Request(server.Url() + "/stall").Timeout(1).Reattempts(0));
    EXPECT_EQ(stalled.Result, WebResult::ConnectionError);
    EXPECT_EQ(server.Calls().size(), 4U);

    // "/ [text/plain] " is one byte too many.
    const WebResponse large = Send(Request(server.Url() + "/").MaxBytes(14).Reattempts(2));
    // Too large an answer counts as a failure and its partial body is dropped. The number given to
    // Reattempts is that of all tries, with at least one: 0 made one call above, and 2 makes two
    // here, from 4 to 6.
    EXPECT_EQ(large.Result, WebResult::DataProcessingError);
    EXPECT_EQ(large.Body, "");
    EXPECT_EQ(server.Calls().size(), 6U);
    EXPECT_TRUE(Send(Request(server.Url() + "/").MaxBytes(15)).Succeeded());
}

TEST_F(RequestTest, MovesOnToTheMirrorThatAnswersAndStaysThere) {
    Request::Setup("game.invalid", {"127.0.0.2", "127.0.0.3", "127.0.0.1"});
    const std::string address = fmt::format("http://game.invalid:{}/", server.Port());
    EXPECT_TRUE(Send(Request(address)).Succeeded());
    // With a single try this succeeds only if the request begins at the mirror that answered
    // before, not at the head of the list.
    EXPECT_TRUE(Send(Request(address).Reattempts(1)).Succeeded());

    Request::Setup("game.invalid", {});
    EXPECT_THROW(Send(Request(address)), RangeError);
}

TEST_F(RequestTest, TheSignatureCoversNonceValuesAndBody) {
    Send(Request(server.Url()).Method("POST").Parameter("z", "2").Parameter("a", "1").Data("body").Sign());
    const std::string target = server.Calls().at(0).Target;
    const std::string tag = target.substr(target.find("s=") + 2, 5);
    // The tag is one character of nonce and four of the hash. The hashed text is the nonce, the
    // values in the order of their names (a is 1, z is 2) and then the body.
    EXPECT_EQ(tag.substr(1), Hash::Compute(tag.substr(0, 1) + "12body").substr(8, 4));
}

TEST_F(RequestTest, TheChosenEnvironmentOutlastsTheRun) {
    const auto address = [] {
        const auto config = Assets::Load<ServerConfig>("settings/Servers");
        config->Initialize();
        return config->Get("Main");
    };
    Assets::Load<ServerConfig>("settings/Servers")->Set(Environment::Staging);
    // The configuration is loaded anew after this, so only the stored preference can carry the
    // choice over.
    Restart();
    EXPECT_EQ(address(), "https://trial");
    // A stored name that is no environment falls back to production.
    Preferences::Current().SetString(ServerConfig::KEY, "Moon");
    EXPECT_EQ(address(), "https://live");
}

} // namespace
} // namespace Core
