/*
 * Sends web requests to servers on the loopback address and checks what comes back, then checks
 * that a URL can have one part replaced. The fixture's server echoes the method, target, content
 * type and body, so a test can compare one string with what it sent. Finish pumps until a request
 * is done before it reads the result. A failed transfer is reported in the response, while a
 * malformed URL or header throws. Tests that need a slow, large or encrypted answer start a server
 * of their own.
 */
#include "engine/core/PerRun.h"
#include "engine/net/Url.h"
#include "engine/net/Web.h"
#include "engine/tasks/FrameLoop.h"
#include "tests/kit/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Engine {
namespace {

class WebTest : public testing::Test {
protected:
    // Runs while the server still exists, since members are destroyed after the destructor's body.
    ~WebTest() override { ResetRunState(); }

    static WebResponse Finish(const Task<WebResponse>& task) {
        Kit::LoopbackServer::Pump(task);
        return task.Result();
    }

    static Kit::LoopbackServer::Answer Echo(const Kit::LoopbackServer::Call& call) {
        if (!call.Target.starts_with("/echo")) {
            return {.Status = 404, .Stalls = call.Target == "/stall"};
        }
        // Nineteen characters keep "multipart/form-data" whole and cut off the boundary behind it,
        // which a test could not predict.
        return {fmt::format("{} {} [{}] {}", call.Method, call.Target, call.Header("Content-Type").substr(0, 19),
                            call.Files.contains("log") ? call.Files.at("log") : call.Body)};
    }

    Kit::LoopbackServer server{Echo};
    // Reads the server's URL, so it has to be declared after the server.
    const std::string base = server.Url();
};

TEST_F(WebTest, SendsEachKindOfBody) {
    const std::string url = base + "/echo";
    // A form is URL-encoded unless one of its fields is a file, as with "a.txt", and then it goes
    // out as multipart.
    const std::pair<WebRequest, std::string> cases[] = {
        {{url + "?a=b c"}, "GET /echo?a=b%20c [] "},
        {{url, "POST"}, "POST /echo [] "},
        {{url, "DELETE", {{"Content-Type", "text/plain"}}, "raw"}, "DELETE /echo [text/plain] raw"},
        {{url, "POST", {}, WebForm{{"a", "1&2"}, {"b", "é"}}}, "POST /echo [application/x-www-f] a=1%262&b=%C3%A9"},
        {{url, "POST", {}, WebForm{{"a", "1"}, {"log", "text", "a.txt"}}},
         "POST /echo [multipart/form-data] a.txt=text"},
    };
    for (auto [request, echo] : cases) {
        float progress = 0;
        request.OnProgress = [&](float value) { progress = value; };
        EXPECT_EQ(Finish(Web::Send(request)).Body, echo);
        EXPECT_EQ(progress, 1);
    }
}

TEST_F(WebTest, TellsFailuresApart) {
    // A 404 is still an answer: it has a status and ends as ProtocolError, not as ConnectionError.
    const WebResponse missing = Finish(Web::Send({base + "/missing"}));
    EXPECT_EQ(missing.Result, WebResult::ProtocolError);
    EXPECT_EQ(missing.Status, 404);
    EXPECT_EQ(Finish(Web::Send({.Url = base + "/stall", .TimeoutSeconds = 1})).Result, WebResult::ConnectionError);
    EXPECT_EQ(Finish(Web::Send({"file:///etc/passwd"})).Result, WebResult::ConnectionError);
    EXPECT_THROW(Finish(Web::Send({"/echo"})), FormatError);
    // A line break in the value would start a second header, "B: 2", so the request is refused.
    EXPECT_THROW(Finish(Web::Send({base, "GET", {{"A", "1\r\nB: 2"}}})), ArgumentError);
}

TEST_F(WebTest, EveryRequestHasALimitOnConnectingAndOnAStalledTransfer) {
    const WebRequest plain{base};
    EXPECT_GT(plain.ConnectSeconds, 0);
    EXPECT_GT(plain.StallSeconds, 0);
    EXPECT_EQ(plain.TimeoutSeconds, 0) << "a large download that keeps moving has no limit on the whole";

    // One that sends nothing, and one that sends a byte every fifth of a second, and so would take minutes.
    const Kit::LoopbackServer slow([](const Kit::LoopbackServer::Call& call) {
        // 1000 bytes at 200 ms each take 200 s, and 5 bytes a second is well under the 100 that
        // count as moving.
        return Kit::LoopbackServer::Answer{.Body = std::string(1000, 'a'),
                                           .Stalls = call.Target == "/silent",
                                           .Trickle = std::chrono::milliseconds(call.Target == "/trickle" ? 200 : 0)};
    });
    // Each with a limit on the whole too, so that a request that nothing else ends fails rather than hangs.
    for (const std::string target : {"/silent", "/trickle"}) {
        SCOPED_TRACE(target);
        const WebResponse response =
            Finish(Web::Send({.Url = slow.Url() + target, .TimeoutSeconds = 10, .StallSeconds = 1}));
        EXPECT_EQ(response.Result, WebResult::ConnectionError);
        EXPECT_EQ(response.Error, "The transfer stalled: less than 100 bytes a second for 1 s");
        EXPECT_EQ(response.Body, "");
    }
    // Here the limit on the whole runs out before the 5 s allowed for a stall, so the message is
    // the other one.
    EXPECT_EQ(Finish(Web::Send({.Url = slow.Url() + "/trickle", .TimeoutSeconds = 1, .StallSeconds = 5})).Error,
              "The request took longer than the 1 s that it allows");

    // A socket that listens but takes no one in: once its queue is full, a connection is never made.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(listen(listener, 0), 0);
    socklen_t length = sizeof(address);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    std::vector<int> queued;
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, so that connect returns at once even when the queue is full.
        queued.push_back(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0));
        connect(queued.back(), reinterpret_cast<sockaddr*>(&address), sizeof(address));
    }
    const std::string full = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    // ConnectSeconds ends it, well ahead of the 10 s for the whole.
    const WebResponse unreached = Finish(Web::Send({.Url = full, .TimeoutSeconds = 10, .ConnectSeconds = 1}));
    EXPECT_EQ(unreached.Result, WebResult::ConnectionError);
    EXPECT_EQ(unreached.Error, "No connection to the server within 1 s");
    for (const int socket : queued) {
        close(socket);
    }
    close(listener);
}

TEST_F(WebTest, AnAnswerLargerThanTheRequestAllowsFailsWithoutItsBody) {
    constexpr std::size_t limit = 1 << 20;
    // "/packed/N" answers N bytes that shrink to a few kilobytes on the wire, and "/plain/N" sends them as they are.
    const Kit::LoopbackServer sizes([](const Kit::LoopbackServer::Call& call) {
        // Takes the number after the last slash: "/plain/1048577" asks for 1048577 bytes.
        const std::size_t size = std::stoul(call.Target.substr(call.Target.rfind('/') + 1));
        return Kit::LoopbackServer::Answer{.Body = std::string(size, 'a'),
                                           .ContentType = call.Target.starts_with("/packed") ? "text/plain" : ""};
    });
    for (const std::string way : {"/packed/", "/plain/"}) {
        // Exactly the limit passes and one byte more fails. For "/packed/" the count has to be of
        // unpacked bytes, as even 64 MiB stays far below the limit on the wire.
        for (const std::size_t size : {limit, limit + 1, 64 * limit}) {
            SCOPED_TRACE(way + std::to_string(size));
            const WebResponse response =
                Finish(Web::Send({.Url = sizes.Url() + way + std::to_string(size), .MaxBytes = limit}));
            if (size <= limit) {
                EXPECT_TRUE(response.Succeeded()) << response.Error;
                EXPECT_EQ(response.Body.size(), size);
                continue;
            }
            EXPECT_EQ(response.Result, WebResult::DataProcessingError);
            EXPECT_EQ(response.Error, "The answer is larger than the 1048576 bytes that the request allows");
            EXPECT_EQ(response.Body, "");
        }
    }
}

TEST_F(WebTest, RefusesAServerWhoseCertificateDoesNotVerify) {
    const Kit::LoopbackServer secure(Echo, Kit::LoopbackServer::Transport::SelfSigned);
    const std::string address = secure.Url() + "/echo";
    // The server's own URL and the name localhost lead to the same port, and both must fail on the
    // certificate.
    for (const std::string& url : {address, "https://localhost:" + std::to_string(secure.Port()) + "/echo"}) {
        SCOPED_TRACE(url);
        const WebResponse response = Finish(Web::Send({url, "POST", {}, "secret"}));
        EXPECT_EQ(response.Result, WebResult::ConnectionError);
        EXPECT_FALSE(response.Succeeded());
        EXPECT_EQ(response.Status, 0);
        EXPECT_THAT(response.Error, testing::HasSubstr("certificate"));
        EXPECT_EQ(response.Body, "");
    }
    EXPECT_TRUE(secure.Calls().empty()) << "nothing is sent to a server that is not trusted";
}

TEST_F(WebTest, AQueuedRequestWaitsForAFreePlace) {
    const CancellationSource stalled;
    std::vector<Task<WebResponse>> ahead;
    for (int i = 0; i < Web::QueueWidth; ++i) {
        ahead.push_back(Web::SendQueued({base + "/stall"}, stalled.Token()));
    }
    bool started = false;
    const auto last = Web::SendQueued({.Url = base + "/echo", .OnProgress = [&](float) { started = true; }});
    // Send does not go through the queue, so this finishes although every place is taken, and by
    // then the last request would have started if it could.
    EXPECT_TRUE(Finish(Web::Send({base + "/echo"})).Succeeded());
    EXPECT_FALSE(started);

    stalled.Cancel();
    // Cancelling takes effect at once, with no pumping in between, and frees the places.
    EXPECT_EQ(ahead.front().Status(), TaskStatus::Cancelled);
    EXPECT_TRUE(Finish(last).Succeeded());
}

TEST(Url, ReplacesOnePartAndKeepsTheRest) {
    const Url url("https://a.example:8443/x/y?q=1");
    // WithHost returns a changed copy: the next line still starts from a.example.
    EXPECT_EQ(url.WithHost("b.example").ToString(), "https://b.example:8443/x/y?q=1");
    EXPECT_EQ(url.WithQuery(url.Query() + "&r=2").ToString(), "https://a.example:8443/x/y?q=1&r=2");
    EXPECT_THROW(url.WithHost("not a host"), FormatError);
}

} // namespace
} // namespace Engine
