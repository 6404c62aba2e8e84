/*
 * Runs CurlHttpClient against real HTTP servers on loopback, so requests, redirects and time-outs
 * cross actual sockets. Route handlers run on server threads and note what arrived in a
 * mutex-guarded record, while the test thread sends a request and polls the client until the call
 * is done. A test then compares both ends: the response the caller got and the request the server
 * saw. A second server on another port plays the foreign origin for redirects. Routes must be
 * registered before their server starts, and the client must go before the servers do.
 */
#include "sdk/http/CurlHttpClient.hpp"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>

#include "tests/sdk/http/LoopbackServer.hpp"
#include "tests/sdk/http/Pump.hpp"

namespace sdk {
namespace {

using namespace std::chrono_literals;
using test::PumpUntilDone;

/// What the server saw of the last request.
struct Seen {
    // Handler threads write these fields while the test thread reads or clears them, so both sides
    // take this lock first.
    std::mutex mutex;
    std::string method, path, query, contentType, custom, body;
};

class CurlHttpClientTest : public ::testing::Test {
protected:
    // Sets up the routes on both servers, then starts them. The handlers call other.Url only when
    // a request comes in, and by then the port of the second server is bound.
    void SetUp() override {
        auto& routes = server.Routes();
        // The query is not part of the matched path, so "/json/?fields=..." lands here too.
        routes.Get("/json/", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content(R"({"status":"success","countryCode":"DE"})", "application/json");
        });
        routes.Post("/", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content("stored", "text/plain");
        });
        routes.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        routes.Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("{not json", "application/json");
        });
        // 4096 bytes: over the 1024-byte limit that one table case sets.
        routes.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(4096, 'x'), "text/plain");
        });
        routes.Get("/to-ftp", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("ftp://127.0.0.1/file");
        });
        routes.Get("/to-json",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/json/"); });
        // Holds the answer for up to 10 s, far longer than the 1 s time-out used against it, or
        // until the server is stopped.
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            server.HoldUntilReleased();
            res.set_content("late", "text/plain");
        });
        routes.Post("/key", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            // True only if an "&admin=" inside the key value was split off as a parameter of its
            // own.
            extraParameter = req.has_param("admin");
            res.set_content("ok", "text/plain");
        });
        // Redirects for a POST: to another origin (another port) and to this one.
        other.Routes().Post("/", [this](const httplib::Request&, httplib::Response& res) {
            // Counts POSTs that reach the foreign origin. The GET route below leaves the counter
            // alone, so a permitted GET redirect does not disturb the check for zero.
            ++otherHits;
            res.set_content("stolen", "text/plain");
        });
        other.Routes().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        ASSERT_TRUE(other.Start());
        // 307 asks for the same method and body again, while clients commonly turn a POST into a
        // GET on 302. The refusal has to cover both.
        for (const int status : {307, 302}) {
            routes.Post("/to-other-" + std::to_string(status),
                        [this, status](const httplib::Request&, httplib::Response& res) {
                            res.set_redirect(other.Url("/"), status);
                        });
        }
        routes.Post("/to-self-307",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/", 307); });
        routes.Post("/to-self-303",
                    [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/json/", 303); });
        routes.Get("/to-other-get", [this](const httplib::Request&, httplib::Response& res) {
            res.set_redirect(other.Url("/hello"), 302);
        });
        ASSERT_TRUE(server.Start());
    }

    // Overwrites the previous record. The redirect routes do not call it, so after a followed
    // redirect the record describes the request at the final address.
    void Record(const httplib::Request& req) {
        std::lock_guard lock(seen.mutex);
        seen.method = req.method;
        seen.path = req.path;
        // One slot serves both query names: "fields" wins if present, otherwise "apikey" is
        // stored, or an empty string if that is missing too. The value is already percent-decoded
        // by the server library.
        seen.query = req.has_param("fields") ? req.get_param_value("fields") : req.get_param_value("apikey");
        seen.contentType = req.get_header_value("Content-Type");
        seen.custom = req.get_header_value("X-Zavrok-Test");
        seen.body = req.body;
    }

    // Sends one request and polls for up to 5 s. A call that is still open then marks the test as
    // failed but does not end it, so the caller's own checks still run on whatever response the
    // call holds.
    HttpResponse Fetch(HttpRequest request) {
        HttpCall call = client.Send(std::move(request));
        EXPECT_TRUE(PumpUntilDone(client, call, 5s));
        return call.Response();
    }

    test::LoopbackServer server;  // declared first: it outlives the client's transfers
    test::LoopbackServer other;
    Seen seen;
    // Atomic because handler threads write these two without taking the mutex in Seen.
    std::atomic<int> otherHits{0};
    std::atomic<bool> extraParameter{false};
    CurlHttpClient client;
};

TEST_F(CurlHttpClientTest, GetWithQueryArrivesAndAnswers) {
    // A counter rather than a flag, so that a second delivery of the same answer would be noticed.
    int completions = 0;
    HttpResponse answered;
    HttpCall call =
        client.Get(server.Url("/json/?fields=status,message,countryCode"), [&](const HttpResponse& r) {
            ++completions;
            answered = r;
        });
    ASSERT_TRUE(PumpUntilDone(client, call, 5s));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(answered.result, HttpResult::Success);
    EXPECT_EQ(answered.statusCode, 200);
    EXPECT_EQ(answered.body, R"({"status":"success","countryCode":"DE"})");
    EXPECT_EQ(answered.error, "");
    // A delivered call no longer counts as in flight, even though its handle is still held here.
    EXPECT_EQ(client.InFlight(), 0u);
    std::lock_guard lock(seen.mutex);
    EXPECT_EQ(seen.method, "GET");
    EXPECT_EQ(seen.path, "/json/");
    EXPECT_EQ(seen.query, "status,message,countryCode");
}

TEST_F(CurlHttpClientTest, PostCarriesBodyAndHeaders) {
    const std::string json = R"({"userId":"u","level":3,"clearGame":true})";
    const HttpResponse response = Fetch(HttpRequest::Post(
        server.Url("/?apikey=K3y"), json, {{"Content-Type", "application/json"}, {"X-Zavrok-Test", "yes"}}));
    EXPECT_EQ(response.result, HttpResult::Success);
    EXPECT_EQ(response.body, "stored");
    std::lock_guard lock(seen.mutex);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.path, "/");
    // There is no "fields" parameter in this URL, so Record stored the value of "apikey".
    EXPECT_EQ(seen.query, "K3y");
    EXPECT_EQ(seen.contentType, "application/json");
    EXPECT_EQ(seen.custom, "yes");
    EXPECT_EQ(seen.body, json);
}

TEST_F(CurlHttpClientTest, AnswersMapToResultKinds) {
    struct Case {
        const char* name;
        const char* path;
        // Copied into the request for each case. With a limit of 1024 the 4096-byte answer fails
        // as a processing error: the status 200 is kept, but the body is handed over empty.
        size_t maxBodyBytes;
        HttpResult result;
        // The status of the last response received, even when the call fails: the refused ftp
        // redirect is a connection error that still reports 302.
        int status;
        const char* body;  // nullptr: not checked
    };
    const Case cases[] = {
        {"server error keeps its body", "/fail", HttpRequest::DEFAULT_MAX_BODY_BYTES,
         HttpResult::ProtocolError, 500, "broken"},
        {"missing page", "/nowhere", HttpRequest::DEFAULT_MAX_BODY_BYTES, HttpResult::ProtocolError, 404,
         nullptr},
        {"garbage body is the caller's to judge", "/garbage", HttpRequest::DEFAULT_MAX_BODY_BYTES,
         HttpResult::Success, 200, "{not json"},
        {"body past the limit", "/big", 1024, HttpResult::DataProcessingError, 200, ""},
        {"redirect within http is followed", "/to-json", HttpRequest::DEFAULT_MAX_BODY_BYTES,
         HttpResult::Success, 200, R"({"status":"success","countryCode":"DE"})"},
        {"redirect to another protocol is refused", "/to-ftp", HttpRequest::DEFAULT_MAX_BODY_BYTES,
         HttpResult::ConnectionError, 302, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest request = HttpRequest::Get(server.Url(c.path));
        request.maxBodyBytes = c.maxBodyBytes;
        const HttpResponse response = Fetch(request);
        EXPECT_EQ(response.result, c.result) << ToString(response.result) << " " << response.error;
        EXPECT_EQ(response.statusCode, c.status);
        // The error text is empty exactly when the result is Success, so a 404 or 500 must carry
        // one as well.
        EXPECT_EQ(response.error.empty(), c.result == HttpResult::Success) << response.error;
        if (c.body) {
            EXPECT_EQ(response.body, c.body);
        }
    }
}

// A POST carries the tracking body and the key in its query: a redirect may keep it on the same origin (303
// as a GET without the body, 307 as the same POST), never hand it to another host. A GET may go anywhere.
TEST_F(CurlHttpClientTest, APostFollowsRedirectsOnlyOnItsOwnOrigin) {
    struct Case {
        const char* name;
        HttpMethod method;
        const char* path;
        HttpResult result;
        const char* error;
        const char* seenMethod;  // what the first server saw last; nullptr: not checked
        const char* body;
    } cases[] = {
        {"307 to another port", HttpMethod::Post, "/to-other-307", HttpResult::ProtocolError,
         "redirect to another origin refused", nullptr, nullptr},
        {"302 to another port", HttpMethod::Post, "/to-other-302", HttpResult::ProtocolError,
         "redirect to another origin refused", nullptr, nullptr},
        {"307 on the same origin", HttpMethod::Post, "/to-self-307", HttpResult::Success, "", "POST",
         "stored"},
        {"303 on the same origin", HttpMethod::Post, "/to-self-303", HttpResult::Success, "", "GET",
         R"({"status":"success","countryCode":"DE"})"},
        {"a GET to another port", HttpMethod::Get, "/to-other-get", HttpResult::Success, "", nullptr,
         "hello"},
    };
    const std::string json = R"({"level":1})";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // Without the reset, a record left by the previous case could satisfy this one. The
            // inner block frees the lock before Fetch, since a handler that calls Record would
            // otherwise wait for it until the call runs out of time.
            std::lock_guard lock(seen.mutex);
            seen.method.clear();
            seen.body.clear();
        }
        const HttpResponse response =
            Fetch(c.method == HttpMethod::Post ? HttpRequest::Post(server.Url(c.path), json)
                                               : HttpRequest::Get(server.Url(c.path)));
        EXPECT_EQ(response.result, c.result) << ToString(response.result) << " " << response.error;
        EXPECT_EQ(response.error, c.error);
        if (c.body) {
            EXPECT_EQ(response.body, c.body);
        }
        std::lock_guard lock(seen.mutex);
        if (c.seenMethod) {
            EXPECT_EQ(seen.method, c.seenMethod);
            // The 303 case arrives as a GET and must have dropped the body; the 307 case arrives
            // as a POST with the JSON intact.
            EXPECT_EQ(seen.body, seen.method == "POST" ? json : "");
        }
    }
    EXPECT_EQ(otherHits.load(), 0) << "no body went to the other origin";
}

// A value with query syntax in it ("&", "=", "#") arrives as one value and adds no parameter.
TEST_F(CurlHttpClientTest, AnEncodedQueryValueArrivesWhole) {
    // "&" becomes %26, "=" becomes %3D and "#" becomes %23, while letters and digits pass through.
    EXPECT_EQ(EncodeQueryValue("k&admin=1#frag"), "k%26admin%3D1%23frag");
    // The marks "-", ".", "_" and "~" stay as they are. A space becomes %20 rather than "+", and
    // the byte 0xFF becomes %FF, so bytes above 127 must not be taken as negative numbers.
    EXPECT_EQ(EncodeQueryValue("Az09-._~ /?\xff"), "Az09-._~%20%2F%3F%FF");
    const HttpResponse response =
        Fetch(HttpRequest::Post(server.Url("/key?apikey=" + EncodeQueryValue("k&admin=1#frag")), "{}"));
    EXPECT_EQ(response.result, HttpResult::Success);
    std::lock_guard lock(seen.mutex);
    // The server has decoded the value again, so it must equal the text before encoding.
    EXPECT_EQ(seen.query, "k&admin=1#frag");
    EXPECT_FALSE(extraParameter.load());
}

// A request the client will not send is still reported through the normal path: Send returns an
// open call, and the next Poll delivers the failure. Callers therefore need no second error path,
// and their callback does not run while they are still inside Send.
TEST_F(CurlHttpClientTest, RefusedRequestsAnswerInPollNotInSend) {
    struct Case {
        const char* name;
        HttpRequest request;
    };
    const Case cases[] = {
        {"file URL", HttpRequest::Get("file:///etc/passwd")},
        {"ftp URL", HttpRequest::Get("ftp://127.0.0.1/")},
        {"no host", HttpRequest::Get("http://")},
        {"header with a line break",
         HttpRequest::Post(server.Url("/"), "{}", {{"X-Zavrok-Test", "a\r\nInjected: yes"}})},
        {"header without a name", HttpRequest::Post(server.Url("/"), "{}", {{"", "value"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int completions = 0;
        HttpCall call = client.Send(c.request, [&](const HttpResponse&) { ++completions; });
        EXPECT_EQ(completions, 0);
        EXPECT_FALSE(call.Done());
        // The return value is the number of calls completed by this Poll; a single Poll is enough
        // because no network is involved.
        EXPECT_EQ(client.Poll(), 1);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(call.Response().result, HttpResult::ConnectionError);
        EXPECT_FALSE(call.Response().error.empty());
    }
    std::lock_guard lock(seen.mutex);
    // The fixture is new for this test, so an empty method means Record has not run at all.
    EXPECT_EQ(seen.method, "") << "nothing reached the server";
}

TEST_F(CurlHttpClientTest, ClosedPortIsAConnectionError) {
    // A port that was free a moment ago and has no listener now.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // Zeroed, so the port is 0 and the system picks a free one at bind.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    // Reads back the chosen port. It is in network byte order, hence the ntohs when the URL is
    // built.
    ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    ::close(fd);

    const HttpResponse response =
        Fetch(HttpRequest::Get("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/json/"));
    EXPECT_EQ(response.result, HttpResult::ConnectionError);
    // Zero stands for no HTTP response at all.
    EXPECT_EQ(response.statusCode, 0);
    // A refused connection and a time-out share the result ConnectionError; this flag tells them
    // apart.
    EXPECT_FALSE(response.timedOut);
    EXPECT_EQ(response.error.find("127.0.0.1"), std::string::npos)
        << "error texts name no host: " << response.error;
}

TEST_F(CurlHttpClientTest, SlowServerTimesOutWhileEveryPollReturnsAtOnce) {
    HttpRequest request = HttpRequest::Get(server.Url("/slow"));
    // Well under the 10 s for which the slow route holds its answer, so the client's limit is what
    // ends the call.
    request.totalTimeout = 1s;
    const auto start = std::chrono::steady_clock::now();
    HttpCall call = client.Send(request);
    // Taken before the first Poll, so it measures Send alone.
    const auto sendTime = std::chrono::steady_clock::now() - start;

    // A fast request sent after the slow one is answered first: one slow server stalls only its own call.
    HttpCall fast = client.Get(server.Url("/json/"));
    ASSERT_TRUE(PumpUntilDone(client, fast, 5s));
    EXPECT_FALSE(call.Done());

    std::chrono::microseconds longestPoll{0};
    ASSERT_TRUE(PumpUntilDone(client, call, 10s, &longestPoll));
    const auto elapsed = std::chrono::steady_clock::now() - start;

    EXPECT_EQ(call.Response().result, HttpResult::ConnectionError);
    EXPECT_TRUE(call.Response().timedOut);
    // The lower bound leaves 100 ms of tolerance below the 1 s limit. The upper bound stays clear
    // of the 10 s hold, so waiting for the server's late answer would fail here.
    EXPECT_GE(elapsed, 900ms);
    EXPECT_LT(elapsed, 4s);
    EXPECT_LT(sendTime, 50ms);
    EXPECT_LT(longestPoll, 50ms) << "a Poll waited on the network";
}

TEST_F(CurlHttpClientTest, CancelledCallNeverCompletes) {
    int completions = 0;
    HttpCall call = client.Get(server.Url("/slow"), [&](const HttpResponse&) { ++completions; });
    // Gives the client one turn with the request before it is cancelled.
    client.Poll();
    call.Cancel();
    EXPECT_TRUE(call.Done());
    EXPECT_TRUE(call.Cancelled());
    // A cancelled call still has a readable response, a connection error, though its callback is
    // not run.
    EXPECT_EQ(call.Response().result, HttpResult::ConnectionError);
    EXPECT_EQ(client.InFlight(), 0u);
    // Keeps polling for 300 ms so that a completion arriving late would have a chance to show.
    const auto end = std::chrono::steady_clock::now() + 300ms;
    while (std::chrono::steady_clock::now() < end) client.Poll();
    EXPECT_EQ(completions, 0);
}

TEST_F(CurlHttpClientTest, DestroyingTheClientAbortsTransfersQuickly) {
    int completions = 0;
    // Declared before the client so that the handle outlives it; the last two checks read the
    // handle after the client is gone.
    HttpCall call;
    // A client of its own, because the fixture's member cannot be destroyed in the middle of a
    // test.
    auto owned = std::make_unique<CurlHttpClient>();
    call = owned->Get(server.Url("/slow"), [&](const HttpResponse&) { ++completions; });
    std::this_thread::sleep_for(100ms);  // the transfer is under way
    const auto start = std::chrono::steady_clock::now();
    owned.reset();
    // The handler would hold its answer for up to 10 s, so a destructor that waited for the
    // transfer would miss this bound.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(call.Done());
    EXPECT_TRUE(call.Cancelled());
}

}  // namespace
}  // namespace sdk
