/*
 * Runs Http against a small web server in the same process and checks how requests end: with a
 * body, with an error status, or refused, timed out, oversized or cancelled. The fixture binds a
 * loopback port, serves it from a thread of its own and joins that thread after the test. A test
 * calls get, which hands back a shared request, and usually polls it through finish before reading
 * the result. Error lines logged on the way must be taken with expectErrors, or the base fixture
 * fails the test.
 */
#include "platform/http.h"

#include <httplib.h>

#include "support.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t bigBytes = 2 << 20;
// 1 << 20 is 1048576, the number the size test looks for in the error text. bigBytes is twice
// that, so both large pages overrun it.
constexpr std::size_t sizeLimit = 1 << 20;
// Far longer than the 300 ms limit used below, so a request for /slow ends by timeout or
// cancellation and not by an answer.
constexpr auto slowAnswer = 10s;

/// A web server on a free loopback port with the pages the tests ask for.
class HttpTest : public test::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        server.Get("/text", [](const auto&, auto& response) { response.set_content("hello, player", "text/plain"); });
        // The address is built when a request arrives, not here: port is still 0 while the
        // handlers are being registered.
        server.Get("/redirect", [this](const auto&, auto& response) { response.set_redirect(address("/text")); });
        server.Get("/to-file",
                   [this](const auto&, auto& response) { response.set_redirect("file://" + secret.string()); });
        server.Get("/to-ftp", [this](const auto&, auto& response) {
            response.set_redirect("ftp://127.0.0.1:" + std::to_string(port) + "/text");
        });
        server.Get("/slow", [this](const auto&, auto& response) {
            const auto until = std::chrono::steady_clock::now() + slowAnswer;
            while (!stopping && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(5ms);
            response.set_content("late", "text/plain");
        });
        server.Get("/big", [](const auto&, auto& response) {
            response.set_content(std::string(bigBytes, 'b'), "application/octet-stream");
        });
        server.Get("/big-unsized", [](const auto&, auto& response) {
            // Sent in chunks with no length announced, so only counting the bytes can stop it.
            response.set_chunked_content_provider("application/octet-stream", [](std::size_t offset, auto& sink) {
                // offset is the number of bytes sent so far. After 32 chunks of 64 KiB it reaches
                // bigBytes, and done() ends the body.
                if (offset >= bigBytes) {
                    sink.done();
                } else {
                    const std::string chunk(64 * 1024, 'u');
                    sink.write(chunk.data(), chunk.size());
                }
                return true;
            });
        });
        server.Get("/missing", [](const auto&, auto& response) {
            response.status = 404;
            response.set_content("gone", "text/plain");
        });
        // Binding comes before the thread starts, so port has its final value before a handler can
        // read it.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        serving = std::thread([this] { server.listen_after_bind(); });
        ASSERT_TRUE(test::waitFor([this] { return server.is_running(); }));
        test::writeFile(secret, "the contents of a local file");
    }

    void TearDown() override {
        // Must come before the join: a /slow handler still in its loop would otherwise hold the
        // server thread for up to 10 seconds.
        stopping = true;
        server.stop();
        // TearDown also runs after SetUp gave up at the port check, and then there is no thread to
        // join.
        if (serving.joinable()) serving.join();
        PlatformTest::TearDown();
    }

    std::string address(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
    }

    static void finish(const std::shared_ptr<const HttpRequest>& request) {
        ASSERT_TRUE(test::waitFor([&] { return request->done(); }, 20s)) << request->url();
    }

    // Keeps a proxy configured in the environment from being used for the loopback server.
    test::ScopedVariable noProxy{"NO_PROXY", "127.0.0.1"};
    test::TemporaryFolder scratch;
    // Members are initialised in the order they are declared, so this has to stay below scratch.
    std::filesystem::path secret = scratch / "secret.txt";
    httplib::Server server;
    std::atomic<bool> stopping = false;
    int port = 0;
    std::thread serving;
};

TEST_F(HttpTest, FetchesTextAndFollowsARedirectToHttp) {
    Http http;
    std::vector<std::shared_ptr<const HttpRequest>> requests;
    requests.reserve(8);
    // All eight requests are started before the first is waited for, even ones direct and odd ones
    // through the redirect.
    for (int i = 0; i < 8; ++i) requests.push_back(http.get(address(i % 2 ? "/redirect" : "/text")));
    for (const auto& request : requests) {
        finish(request);
        EXPECT_TRUE(request->ok()) << request->error();
        EXPECT_EQ(request->status(), 200);
        EXPECT_EQ(request->body(), "hello, player");
    }
}

TEST_F(HttpTest, RefusesARedirectToAnotherScheme) {
    Http http;
    for (const auto* path : {"/to-file", "/to-ftp"}) {
        const auto request = http.get(address(path));
        finish(request);
        EXPECT_FALSE(request->ok()) << path;
        EXPECT_NE(request->error().find("refused an address that is not http or https"), std::string::npos)
            << path << ": " << request->error();
        // For /to-file, an empty body also shows that nothing of the local file was handed over.
        EXPECT_EQ(request->body(), "") << path;
    }
}

TEST_F(HttpTest, FailsAtOnceForAnAddressThatIsNotWeb) {
    Http http;
    for (const auto* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "javascript:alert(1)",
                            "http://", "127.0.0.1/text", ""}) {
        const auto request = http.get(url);
        EXPECT_TRUE(request->done()) << url;
        EXPECT_NE(request->error().find("only http and https"), std::string::npos) << request->error();
        // Taken inside the loop, so that each address is shown to log its own line.
        expectErrors("GET refused");
    }
}

TEST_F(HttpTest, ASlowServerRunsIntoTheTimeLimitWithoutHoldingTheCaller) {
    Http http(Http::Limits{.timeout = 300ms});
    const auto request = http.get(address("/slow"));
    EXPECT_FALSE(request->done()) << "get returns before the answer";
    // The status stays 0 as long as no answer has come in.
    EXPECT_EQ(request->status(), 0);
    finish(request);
    EXPECT_FALSE(request->ok());
    EXPECT_NE(request->error().find("within 300 ms"), std::string::npos) << request->error();
    EXPECT_EQ(request->body(), "");
}

TEST_F(HttpTest, StopsABodyOverTheSizeLimit) {
    Http http(Http::Limits{.maxBytes = sizeLimit});
    // /big announces its length up front while /big-unsized does not, so the limit must hold both
    // ways.
    for (const auto* path : {"/big", "/big-unsized"}) {
        const auto request = http.get(address(path));
        finish(request);
        EXPECT_FALSE(request->ok()) << path;
        EXPECT_NE(request->error().find("larger than the limit of 1048576 bytes"), std::string::npos)
            << path << ": " << request->error();
        EXPECT_EQ(request->body(), "") << path;
    }
}

TEST_F(HttpTest, ReportsAMissingPageWithItsStatus) {
    Http http;
    const auto request = http.get(address("/missing"));
    finish(request);
    EXPECT_FALSE(request->ok());
    EXPECT_EQ(request->status(), 404);
    EXPECT_EQ(request->error(), "HTTP status 404");
    // An error status keeps the page's body, unlike the refused, timed out and oversized requests
    // above.
    EXPECT_EQ(request->body(), "gone");
}

TEST_F(HttpTest, ClosingCancelsWhatIsStillRunning) {
    std::shared_ptr<const HttpRequest> running;
    {
        Http http;
        running = http.get(address("/slow"));
        std::this_thread::sleep_for(50ms);  // let the transfer start
    }
    // No polling here: the destructor of Http has returned, so the request must already be
    // finished. The shared pointer keeps it readable after its Http is gone.
    ASSERT_TRUE(running->done()) << "closing waits for the worker";
    EXPECT_EQ(running->error(), "cancelled");
    EXPECT_EQ(running->body(), "");
}

}  // namespace
}  // namespace platform
