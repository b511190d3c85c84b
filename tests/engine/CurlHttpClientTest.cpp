/*
 * Tests the HTTP client with real requests to a server on this machine, which runs in a thread of
 * its own. A test registers its routes, calls serve() for the address and then sends. Answers are
 * delivered on the test's thread while it advances the engine, whereas the route handlers run on
 * threads of the server, so what both sides touch needs a lock or a promise.
 */
#include "engine/backends/desktop/CurlHttpClient.h"

#include <httplib.h>

#include <chrono>
#include <future>
#include <mutex>

#include "support/HarnessTest.h"

namespace {

using httplib::Request;
using httplib::Response;

class CurlHttpClientTest : public SceneTest {
protected:
    CurlHttpClientTest() {
        options.realHttp = true;
        // Keeps curl from sending these local requests through a proxy set in the environment.
        setenv("no_proxy", "*", 1);
    }
    ~CurlHttpClientTest() override {
        // Stopping makes the listening thread return, so the join can end. A test that never
        // called serve() has no thread to join.
        server.stop();
        if (listener_.joinable()) listener_.join();
    }

    /// Starts the server and gives its address.
    std::string serve() {
        // The system picks a free port, which is known before the thread starts, so tests running
        // side by side do not collide.
        const int port = server.bind_to_any_port("127.0.0.1");
        // The wait that follows keeps a request, or the stop() at the end, from coming before the
        // server is listening.
        listener_ = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        return "http://127.0.0.1:" + std::to_string(port);
    }

    HttpResponse fetch(const HttpRequest& request) {
        std::optional<HttpResponse> answer;
        // The thread's id is taken here, at the time of sending, and compared with the thread that
        // runs the completion.
        http().send(request, [&, engineThread = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), engineThread);
            answer = response;
        });
        EXPECT_FALSE(answer) << "a completion never runs inside the call";
        EXPECT_TRUE(advanceInRealTimeUntil([&] { return answer.has_value(); }));
        // Throws if no answer came in time, which ends the test at this point.
        return answer.value();
    }

    httplib::Server server;

private:
    std::thread listener_;
};

TEST_F(CurlHttpClientTest, GetsPostsAndFollowsRedirects) {
    server.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/sheet"); });
    server.Get("/sheet", [](const Request&, Response& response) { response.set_content("a,b", "text/csv"); });
    server.Post("/echo", [](const Request& request, Response& response) {
        response.set_content(request.get_header_value("X-Game") + request.body, "text/plain");
    });
    const std::string address = serve();

    const HttpResponse sheet = fetch({.url = address + "/moved", .tag = "events"});
    EXPECT_TRUE(sheet.succeeded());
    EXPECT_EQ(sheet.body, "a,b");
    EXPECT_EQ(sheet.tag, "events");

    // The length is given because the text contains a zero byte; without it the body would end
    // after "x=".
    const std::string body("x=\0y", 4);
    EXPECT_EQ(fetch({HttpRequest::Method::Post, address + "/echo", body, "", {"X-Game: flom"}}).body, "flom" + body);
    // An error page is still an answer and keeps its status, unlike the failures in the next test,
    // which have status 0.
    EXPECT_EQ(fetch({.url = address + "/absent"}).status, 404);
}

TEST_F(CurlHttpClientTest, WhatIsNotAWholeWebAnswerFails) {
    TemporaryFolder folder;
    const std::string localFile = "file://" + folder.write("secret", "text");
    server.Get("/local", [&](const Request&, Response& response) { response.set_redirect(localFile); });
    server.Get("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });
    server.Get("/huge", [](const Request&, Response& response) {
        // One byte more than the client accepts.
        response.set_content(std::string(CurlHttpClient::kLargestBody + 1, 'x'), "text/plain");
    });
    const std::string address = serve();

    // A local file is tried both directly and behind a redirect, since a check of the first
    // address alone would miss the second way.
    for (const std::string& url : {std::string(), localFile, address + "/local", address + "/loop", address + "/huge",
                                   std::string("http://127.0.0.1:1/")}) {
        const HttpResponse response = fetch({.url = url});
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_TRUE(response.body.empty()) << url;
    }
}

TEST_F(CurlHttpClientTest, PostsToOneAddressTakeEffectInTheOrderOfSending) {
    std::mutex mutex;
    std::string stored;
    server.Post("/save", [&](const Request& request, Response&) {
        // The first request is the slowest, so 2 and 3 would overtake it if they were sent without
        // waiting for its answer.
        if (request.body == "1") std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const std::lock_guard lock(mutex);
        stored += request.body;
    });
    // The server closes each connection after one request, so the order cannot come from sharing a
    // connection.
    server.set_keep_alive_max_count(1);
    const std::string address = serve() + "/save";

    int answered = 0;
    for (const char* body : {"1", "2", "3"}) {
        http().send({HttpRequest::Method::Post, address, body}, [&](const HttpResponse&) { ++answered; });
    }
    ASSERT_TRUE(advanceInRealTimeUntil([&] { return answered == 3; }));
    EXPECT_EQ(stored, "123");
}

TEST_F(CurlHttpClientTest, ASilentServerHoldsUpNeitherOtherRequestsNorTheExit) {
    std::promise<void> asked;
    std::promise<void> release;
    // The future is shared because the server stores the handler as a copyable function.
    server.Get("/silent", [&, released = release.get_future().share()](const Request&, Response&) {
        asked.set_value();
        released.wait();
    });
    const std::string address = serve();

    // A client of its own, so that the test can destroy it while a request is still open.
    auto client = std::make_unique<CurlHttpClient>();
    client->send({.url = address + "/silent"}, [](const HttpResponse&) { ADD_FAILURE(); });
    // Makes sure that the silent request has reached the server before the other one is sent.
    asked.get_future().wait();
    bool otherAnswered = false;
    client->send({.url = address + "/other"}, [&](const HttpResponse&) { otherAnswered = true; });
    EXPECT_TRUE(advanceInRealTimeUntil([&] { return otherAnswered; }));

    const auto before = std::chrono::steady_clock::now();
    client.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
    // The handler must return before the fixture joins the server's thread, or the test would
    // hang.
    release.set_value();
    // Gives a completion that outlived its client the chance to run and so fail the test.
    step();
}

}  // namespace
