/*
 * Tests HttpClient against a local server on its own thread and against a port that never answers.
 * fetch turns the asynchronous send into a blocking call: it runs MainThread's posted work until
 * the callback has fired, and checks that this happens on the calling thread. Requests may outlive
 * the test body that sent them, so the fixture aborts what is left before it stops its server.
 */
#include "platform/engine/services/HttpClient.h"

#include "platform/engine/base/MainThread.h"
#include "support/OtherProcess.h"

#include <httplib.h>
#include <optional>

namespace tolvy {
namespace {

using namespace std::chrono_literals;

// The length is given because the string holds a zero byte, at which a plain literal would end.
const std::string kBinary("a\0b\xFF", 4);

/// A port that takes connections and never answers.
class SilentPort {
public:
    SilentPort()
    {
        // The port is left at 0, so the system picks a free one and getsockname tells which.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        // The system completes connections in the backlog without accept, so a client connects and
        // then waits for an answer.
        listen(socket_, 8);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    }
    ~SilentPort() { close(socket_); }

    void awaitConnection() const { accept(socket_, nullptr, nullptr); }

    std::string url;

private:
    int socket_ = socket(AF_INET, SOCK_STREAM, 0);
};

HttpResponse fetch(const std::string& url, HttpMethod method = HttpMethod::Get)
{
    std::optional<HttpResponse> answer;
    HttpClient::send(method, url, [&, caller = std::this_thread::get_id()](const HttpResponse& response) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        answer = response;
    });
    // Posted work has not run yet, so even a request that fails at once must not have answered.
    EXPECT_FALSE(answer) << "answered before the next frame";
    for (; !answer; std::this_thread::sleep_for(1ms))
        MainThread::runPosted();
    return *answer;
}

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest()
    {
        using httplib::Request, httplib::Response;
        server_.Get("/binary", [](const Request&, Response& out) { out.set_content(kBinary, "image/png"); });
        server_.Post("/post",
                     [](const Request& in, Response& out) { out.set_content("got:" + in.body, "text/plain"); });
        server_.Get("/moved", [](const Request&, Response& out) { out.set_redirect("/binary"); });
        server_.Get("/loop", [](const Request&, Response& out) { out.set_redirect("/loop"); });
        server_.Get("/to-file", [](const Request&, Response& out) { out.set_redirect("file:///etc/passwd"); });
        server_.Get("/huge", [](const Request&, Response& out) {
            out.set_content(std::string(HttpClient::kMaxBodyBytes + 1, 'x'), "image/png");
        });
        base = "http://127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
        thread_ = std::thread([this] { server_.listen_after_bind(); });
    }

    ~HttpClientTest() override
    {
        HttpClient::abortAll();
        server_.stop();
        thread_.join();
    }

    std::string base;

private:
    httplib::Server server_;
    std::thread thread_;
};

TEST_F(HttpClientTest, DeliversStatusAndBodyOnTheMainThread)
{
    const struct {
        const char* path;
        HttpMethod method;
        int status;
        std::string body;
    } cases[] = {{"/binary", HttpMethod::Get, 200, kBinary},
                 {"/moved", HttpMethod::Get, 200, kBinary},
                 {"/post", HttpMethod::Post, 200, "got:"},
                 {"/absent", HttpMethod::Get, 404, ""}};
    for (const auto& expected : cases) {
        const HttpResponse response = fetch(base + expected.path, expected.method);
        EXPECT_TRUE(response.completed) << expected.path;
        EXPECT_EQ(response.status, expected.status) << expected.path;
        EXPECT_EQ(std::string(response.body.begin(), response.body.end()), expected.body) << expected.path;
    }
}

TEST_F(HttpClientTest, FailsOnWhatIsUnreachableUnsafeOrTooLarge)
{
    // The temporary is gone after this line and its socket closed, so connections to the copied
    // address are refused.
    const std::string refused = SilentPort().url;
    // The last address holds a zero byte. Cut off there it would name /binary, which exists, so a
    // success would reveal the cut.
    const std::string urls[] = {refused,
                                "",
                                "file:///etc/passwd",
                                base + "/to-file",
                                base + "/loop",
                                base + "/huge",
                                base + "/binary" + '\0' + "x"};
    for (const std::string& url : urls) {
        const HttpResponse response = fetch(url);
        EXPECT_FALSE(response.completed) << url;
        EXPECT_TRUE(response.body.empty()) << url;
        EXPECT_NE(response.error, "") << url;
    }
}

TEST_F(HttpClientTest, AStalledRequestHoldsUpNoOtherAndAbortingDropsIt)
{
    const SilentPort silent;
    // The callback keeps a copy of this pointer, so a count back at 1 after abortAll proves that
    // the callback was destroyed, not just skipped.
    auto captured = std::make_shared<int>();
    HttpClient::send(HttpMethod::Get, silent.url, [captured](const HttpResponse&) { ADD_FAILURE(); });
    EXPECT_EQ(fetch(base + "/binary").status, 200);

    HttpClient::abortAll();
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_EQ(fetch(base + "/binary").status, 200);
}

TEST(HttpClient, GivesUpOnASilentServer)
{
    const SilentPort silent;
    // fetch has no limit of its own, so it is this timeout that ends the wait.
    HttpClient::setTimeout(0.1);
    EXPECT_FALSE(fetch(silent.url).completed);
}

TEST(HttpClient, TheProcessEndsCleanlyWithARequestInFlight)
{
    const SilentPort silent;
    inOtherProcess([&] {
        // With an hour's timeout the request is still open when the process ends; awaitConnection
        // makes sure that it has begun.
        HttpClient::setTimeout(3600);
        HttpClient::send(HttpMethod::Get, silent.url, [](const HttpResponse&) { std::abort(); });
        silent.awaitConnection();
    });
}

} // namespace
} // namespace tolvy
