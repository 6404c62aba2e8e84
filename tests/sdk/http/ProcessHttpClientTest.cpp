/*
 * Tests an HTTP client that passes its requests to a separate worker process, along with the
 * worker's loop and the frames sent between them. The fixture tests start a loopback server, send
 * a request and drive the client by hand, since answers, failures and reaping all come through
 * Poll; they then compare the response, the worker's pid and the number of starts. Some of them
 * swap in a worker that misbehaves or cannot start. The last two tests use neither server nor
 * process: one runs the worker's loop on a thread over a socket pair, the other feeds bytes
 * straight to the frame reader.
 */
#include "sdk/http/ProcessHttpClient.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sdk/http/FakeHttpClient.hpp"
#include "sdk/http/HttpWorker.hpp"
#include "sdk/http/WorkerWire.hpp"
#include "tests/sdk/http/LoopbackServer.hpp"
#include "tests/sdk/http/Pump.hpp"

namespace sdk {
namespace {

using namespace std::chrono_literals;
using test::PumpUntilDone;

std::vector<std::string> RealWorker() {
    return {ZAVROK_TEST_HTTP_WORKER, std::string(HTTP_WORKER_OPTION)};
}
// The same program as the real worker, told by `mode` which way to misbehave.
std::vector<std::string> BrokenWorker(const std::string& mode) {
    return {ZAVROK_TEST_HTTP_WORKER, "--answer", mode};
}

/// True when `pid` is neither running nor a zombie.
bool Gone(int pid) {
    // Signal 0 delivers nothing and only asks whether the pid exists. A zombie still exists, so
    // the call succeeds until the process is reaped; ESRCH rules out other failures, such as a pid
    // that may not be signalled.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

/// Polls `client` until `pid` is gone or a second passes: a worker that ends is reaped in a later Poll.
bool PollUntilGone(HttpClient& client, int pid) {
    const auto end = std::chrono::steady_clock::now() + 1s;
    while (!Gone(pid) && std::chrono::steady_clock::now() < end) {
        // Waiting alone would not do: the ended worker stays a zombie until a Poll collects it.
        client.Poll();
        std::this_thread::sleep_for(2ms);
    }
    return Gone(pid);
}

class ProcessHttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& routes = server.Routes();
        routes.Get("/json/", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content(R"({"countryCode":"DE"})", "application/json");
        });
        routes.Post("/", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_content("stored", "text/plain");
        });
        routes.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("broken", "text/plain");
        });
        routes.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(4096, 'x'), "text/plain");
        });
        routes.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Keeps the transfer open, so that a test can time out, cancel, kill or quit in the
            // middle of it.
            server.HoldUntilReleased();
            res.set_content("late", "text/plain");
        });
        // The routes are in place before the server starts. A fatal failure here makes gtest skip
        // the test's body.
        ASSERT_TRUE(server.Start());
    }

    // Runs on the server's threads, while the test reads `seen` on its own, hence the lock. The
    // "?" is written even without a query and absent parts leave their separators: a GET with
    // fields=status,countryCode and neither header nor body becomes "GET
    // /json/?status,countryCode" followed by two spaces.
    void Record(const httplib::Request& req) {
        std::lock_guard lock(mutex);
        seen = req.method + " " + req.path + "?" + req.get_param_value("fields") + " " +
               req.get_header_value("X-Zavrok-Test") + " " + req.body;
    }

    // A call that misses the 5 s limit is recorded as a failure, but the response is still
    // returned so that the caller's checks run too.
    HttpResponse Fetch(HttpClient& http, HttpRequest request) {
        HttpCall call = http.Send(std::move(request));
        EXPECT_TRUE(PumpUntilDone(http, call, 5s));
        return call.Response();
    }

    test::LoopbackServer server;  // declared first: it outlives the clients' transfers
    std::mutex mutex;
    std::string seen;
};

// Every field of a request reaches the server and every field of the answer comes back, through one worker.
TEST_F(ProcessHttpClientTest, OneWorkerCarriesRequestsAndAnswersWhole) {
    ProcessHttpClient client(RealWorker());
    struct Case {
        const char* name;
        HttpRequest request;
        HttpResult result;
        int status;
        const char* body;
        const char* seen;  // what the server saw; nullptr: not checked
        bool timedOut;
    };
    HttpRequest big = HttpRequest::Get(server.Url("/big"));
    // A quarter of the 4096 bytes that /big sends, so the limit is passed partway through the
    // body.
    big.maxBodyBytes = 1024;
    HttpRequest slow = HttpRequest::Get(server.Url("/slow"));
    // Far below the 5 s of Fetch, so the request's own timeout ends the call and not the pump's
    // limit.
    slow.totalTimeout = 500ms;
    // Failures differ in what they keep: a 500 keeps status and body, a body past the limit keeps
    // status 200 but no body, and a timeout has status 0 and is told from other connection errors
    // only by `timedOut`.
    const Case cases[] = {
        {"get with a query", HttpRequest::Get(server.Url("/json/?fields=status,countryCode")),
         HttpResult::Success, 200, R"({"countryCode":"DE"})", "GET /json/?status,countryCode  ", false},
        {"post with headers and body",
         HttpRequest::Post(server.Url("/"), R"({"level":3})", {{"X-Zavrok-Test", "yes"}}),
         HttpResult::Success, 200, "stored", R"(POST /? yes {"level":3})", false},
        {"server error keeps its body", HttpRequest::Get(server.Url("/fail")), HttpResult::ProtocolError, 500,
         "broken", nullptr, false},
        {"body past the limit", big, HttpResult::DataProcessingError, 200, "", nullptr, false},
        {"timeout", slow, HttpResult::ConnectionError, 0, "", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpResponse response = Fetch(client, c.request);
        EXPECT_EQ(response.result, c.result) << response.error;
        EXPECT_EQ(response.statusCode, c.status);
        EXPECT_EQ(response.body, c.body);
        EXPECT_EQ(response.error.empty(), c.result == HttpResult::Success);
        EXPECT_EQ(response.timedOut, c.timedOut);
        // Only the first two routes record what they saw; after the others `seen` still holds an
        // earlier request.
        if (c.seen) {
            std::lock_guard lock(mutex);
            EXPECT_EQ(seen, c.seen);
        }
    }
    EXPECT_GT(client.WorkerPid(), 0);
    EXPECT_NE(client.WorkerPid(), ::getpid());
    // Three of the five requests failed, yet none of those failures cost the worker its life.
    EXPECT_EQ(client.WorkerStarts(), 1);
    EXPECT_EQ(client.InFlight(), 0u);
}

TEST_F(ProcessHttpClientTest, RefusedRequestsAnswerInPollAndStartNoWorker) {
    ProcessHttpClient client(RealWorker());
    int completions = 0;
    // The refusal is known without any transfer, but it still counts as in flight and the callback
    // waits for Poll, so a caller is never called back from inside Get.
    HttpCall call = client.Get("file:///etc/passwd", [&](const HttpResponse&) { ++completions; });
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(client.InFlight(), 1u);
    EXPECT_EQ(client.Poll(), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(call.Response().result, HttpResult::ConnectionError);
    EXPECT_EQ(client.WorkerStarts(), 0);
}

TEST_F(ProcessHttpClientTest, ACancelledCallNeverCompletesAndTheWorkerGoesOn) {
    ProcessHttpClient client(RealWorker());
    int completions = 0;
    HttpCall call = client.Get(server.Url("/slow"), [&](const HttpResponse&) { ++completions; });
    client.Poll();
    const int pid = client.WorkerPid();
    // Takes effect at once: the call is done and out of the in-flight count before any further
    // Poll.
    call.Cancel();
    EXPECT_TRUE(call.Done());
    EXPECT_EQ(client.InFlight(), 0u);
    // Time for a stray answer to the cancelled call to turn up; it must not reach the callback.
    const auto end = std::chrono::steady_clock::now() + 200ms;
    while (std::chrono::steady_clock::now() < end) client.Poll();
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(Fetch(client, HttpRequest::Get(server.Url("/json/"))).Ok());
    EXPECT_EQ(client.WorkerPid(), pid);
}

// A worker killed mid-request fails what it held; a request written to its closed socket fails the same way
// (and raises no SIGPIPE here); the next request starts a new worker and is answered.
TEST_F(ProcessHttpClientTest, AKilledWorkerFailsItsCallsAndTheNextRequestStartsAnother) {
    ProcessHttpClient client(RealWorker());
    HttpCall slow = client.Get(server.Url("/slow"));
    // Gives the worker time to take the request, so that the kill lands while the transfer is held
    // open.
    std::this_thread::sleep_for(100ms);
    client.Poll();
    const int first = client.WorkerPid();
    ASSERT_GT(first, 0);
    ASSERT_EQ(::kill(first, SIGKILL), 0);
    // The worker's end of the socket is closed by now, but the client has not polled since and
    // still takes the worker for alive. The next request therefore goes to the dead one.
    std::this_thread::sleep_for(100ms);
    HttpCall late = client.Get(server.Url("/json/"));
    ASSERT_TRUE(PumpUntilDone(client, slow, 2s));
    ASSERT_TRUE(PumpUntilDone(client, late, 2s));
    for (const HttpCall* call : {&slow, &late}) {
        EXPECT_EQ(call->Response().result, HttpResult::ConnectionError);
        EXPECT_EQ(call->Response().error, "the HTTP worker ended");
    }
    EXPECT_TRUE(PollUntilGone(client, first)) << "the killed worker is reaped";

    EXPECT_TRUE(Fetch(client, HttpRequest::Get(server.Url("/json/"))).Ok());
    EXPECT_NE(client.WorkerPid(), first);
    // Two starts for three requests: the late one failed with the old worker and did not start its
    // own.
    EXPECT_EQ(client.WorkerStarts(), 2);
}

// A broken stream fails the call and ends the worker; nothing is allocated for a length past the limit.
TEST_F(ProcessHttpClientTest, ABadAnswerFromTheWorkerFailsTheCall) {
    const struct {
        const char* mode;
        const char* error;
    } cases[] = {
        {"oversized", "the HTTP worker sent a bad answer"},
        {"garbage", "the HTTP worker sent a bad answer"},
        {"truncated", "the HTTP worker sent a bad answer"},
        {"unknown-id", "the HTTP worker sent a bad answer"},
        {"too-large", "the HTTP worker sent a bad answer"},
        {"exit", "the HTTP worker ended"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // A new client for each mode, because every one of these failures ends the worker.
        ProcessHttpClient client(BrokenWorker(c.mode));
        HttpRequest request = HttpRequest::Get(server.Url("/json/"));
        request.maxBodyBytes = 16;
        HttpCall call = client.Send(request);
        // Read before pumping: once the call has failed, WorkerPid is -1 and the process could no
        // longer be checked.
        const int pid = client.WorkerPid();
        ASSERT_TRUE(PumpUntilDone(client, call, 2s));
        EXPECT_EQ(call.Response().result, HttpResult::ConnectionError);
        EXPECT_EQ(call.Response().error, c.error);
        EXPECT_EQ(client.WorkerPid(), -1);
        EXPECT_TRUE(PollUntilGone(client, pid));
    }
}

TEST_F(ProcessHttpClientTest, AnIdleWorkerEndsAndALaterRequestStartsAnother) {
    // The idle time of 200 ms lies well inside the one second that PollUntilGone allows.
    ProcessHttpClient client(RealWorker(), 200ms);
    EXPECT_TRUE(Fetch(client, HttpRequest::Get(server.Url("/json/"))).Ok());
    const int first = client.WorkerPid();
    ASSERT_GT(first, 0);
    EXPECT_TRUE(PollUntilGone(client, first));
    EXPECT_EQ(client.WorkerPid(), -1);

    EXPECT_TRUE(Fetch(client, HttpRequest::Get(server.Url("/json/"))).Ok());
    EXPECT_GT(client.WorkerPid(), 0);
    EXPECT_EQ(client.WorkerStarts(), 2);
}

// At quit the worker is reaped: one that ends on the closed socket at once, one that does not after a short
// wait and a kill. No zombie either way, and the call reads as cancelled.
TEST_F(ProcessHttpClientTest, DestroyingTheClientReapsItsWorker) {
    const struct {
        const char* name;
        std::vector<std::string> command;
    } cases[] = {{"real worker mid-transfer", RealWorker()},
                 {"worker that ignores the close", BrokenWorker("stubborn")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int completions = 0;
        auto client = std::make_unique<ProcessHttpClient>(c.command);
        HttpCall call = client->Get(server.Url("/slow"), [&](const HttpResponse&) { ++completions; });
        // Lets the transfer get under way, so the client is destroyed with a call still pending.
        std::this_thread::sleep_for(100ms);
        client->Poll();
        const int pid = client->WorkerPid();
        ASSERT_GT(pid, 0);
        const auto start = std::chrono::steady_clock::now();
        client.reset();
        // The allowed wait for a worker to leave by itself, plus 500 ms of slack for the kill, the
        // reaping and a busy machine.
        EXPECT_LT(std::chrono::steady_clock::now() - start, ProcessHttpClient::QUIT_WAIT + 500ms);
        // Checked without polling, since no client is left to do it: the destructor itself must
        // have reaped the worker. The call handle outlives the client and can still be asked.
        EXPECT_TRUE(Gone(pid));
        EXPECT_TRUE(call.Cancelled());
        EXPECT_EQ(completions, 0);
    }
}

TEST_F(ProcessHttpClientTest, AWorkerThatCannotStartIsNotRetriedInATightLoop) {
    ProcessHttpClient client({"/nonexistent/zavrok-worker", std::string(HTTP_WORKER_OPTION)});
    // Each of the five requests is refused in a single Poll, but only two of them try to start a
    // process. WorkerStarts counts attempts, including those that fail.
    for (int i = 0; i < 5; ++i) {
        HttpCall call = client.Get(server.Url("/json/"));
        EXPECT_FALSE(call.Done()) << "refusals arrive in Poll";
        client.Poll();
        EXPECT_EQ(call.Response().error, "the HTTP worker could not start");
    }
    EXPECT_EQ(client.WorkerStarts(), 2) << "after the second failure the next start waits";
}

// The worker's loop on a socket pair with a scripted client inside: every request field arrives, a cancel
// reaches the client's call, and a frame past the limit ends the loop without reading further.
TEST(HttpWorkerLoop, RunsFramesOnItsClient) {
    // The test keeps ends[0] and the worker's loop gets ends[1].
    int ends[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    FakeHttpClient fake;
    fake.Answer(HttpMethod::Post, "http://a.test/", HttpResponse::Success("ok", 201));
    int status = -1;
    std::thread loop([&] { status = RunHttpWorker(ends[1], fake); });

    // The second header has an empty value, which must arrive as a header and not be dropped. The
    // limits below are all different, so a swapped or defaulted field would show.
    HttpRequest request = HttpRequest::Post("http://a.test/?k=1", "{\"x\":1}", {{"X-A", "b"}, {"X-C", ""}});
    request.connectTimeout = 1234ms;
    request.totalTimeout = 5678ms;
    request.maxBodyBytes = 99;
    // Both frames leave in one send, so the loop has to find the border between them. The cancel
    // names id 8, so request 7 must still be answered.
    const std::string frames = wire::EncodeRequest(7, request) + wire::EncodeCancel(8);
    ASSERT_EQ(::send(ends[0], frames.data(), frames.size(), 0), static_cast<ssize_t>(frames.size()));

    wire::FrameReader reader;
    wire::Frame answer;
    char chunk[512];
    // A recv may return any part of a frame, so bytes are added until the reader has a whole one.
    // A closed socket gives 0 and fails the check instead of looping on.
    while (reader.Next(answer) == wire::FrameReader::Status::NeedMore) {
        const ssize_t n = ::recv(ends[0], chunk, sizeof chunk, 0);
        ASSERT_GT(n, 0);
        reader.Append(chunk, static_cast<size_t>(n));
    }
    EXPECT_EQ(answer.kind, wire::FrameKind::Response);
    EXPECT_EQ(answer.id, 7u);
    EXPECT_EQ(answer.response.result, HttpResult::Success);
    EXPECT_EQ(answer.response.statusCode, 201);
    EXPECT_EQ(answer.response.body, "ok");

    // Only a length prefix, 4294967295, with nothing after it: the loop must end on the number
    // itself and not wait for the bytes it promises. The explicit size keeps exactly these four
    // bytes.
    const std::string oversized("\xff\xff\xff\xff", 4);
    ASSERT_EQ(::send(ends[0], oversized.data(), oversized.size(), 0), 4);
    // `status` and the fake's requests belong to the loop's thread until this join, so they are
    // read only afterwards.
    loop.join();
    EXPECT_EQ(status, 1);
    ::close(ends[0]);
    ::close(ends[1]);

    ASSERT_EQ(fake.Requests().size(), 1u);
    const HttpRequest& seen = fake.Requests()[0];
    EXPECT_EQ(seen.method, HttpMethod::Post);
    EXPECT_EQ(seen.url, request.url);
    EXPECT_EQ(seen.headers, request.headers);
    EXPECT_EQ(seen.body, request.body);
    EXPECT_EQ(seen.connectTimeout, 1234ms);
    EXPECT_EQ(seen.totalTimeout, 5678ms);
    EXPECT_EQ(seen.maxBodyBytes, 99u);
}

// Any cut of a valid frame waits for more; a frame whose stated length leaves fields out is refused.
TEST(WorkerWire, PartialFramesWaitAndShortFramesAreRefused) {
    HttpResponse response = HttpResponse::Failure(HttpResult::ProtocolError, "HTTP status 503", 503);
    response.body = "busy";
    const std::string frame = wire::EncodeResponse(42, response);
    // Starts at 0, so an empty reader is covered as well. The rest is then added to the same
    // reader, which must have kept the first part and now yield the full frame.
    for (size_t cut = 0; cut < frame.size(); ++cut) {
        wire::FrameReader reader;
        reader.Append(frame.data(), cut);
        wire::Frame out;
        EXPECT_EQ(reader.Next(out), wire::FrameReader::Status::NeedMore) << cut;
        reader.Append(frame.data() + cut, frame.size() - cut);
        ASSERT_EQ(reader.Next(out), wire::FrameReader::Status::Ready) << cut;
        EXPECT_EQ(out.id, 42u);
        EXPECT_EQ(out.response.statusCode, 503);
        EXPECT_EQ(out.response.body, "busy");
        EXPECT_EQ(out.response.error, "HTTP status 503");
    }
    // The first 4 bytes hold the length of what follows them. Stopping before size - 4 leaves at
    // least one byte after the prefix.
    for (size_t shorter = 1; shorter < frame.size() - 4; ++shorter) {
        std::string cut = frame.substr(0, frame.size() - shorter);
        const size_t length = cut.size() - 4;
        // Rewrites the prefix, lowest byte first, to match the shortened frame: a length of 300
        // becomes 2c 01 00 00. The frame then looks complete, so the reader must answer Bad; with
        // the old length it would only wait for more.
        for (size_t i = 0; i < 4; ++i) cut[i] = static_cast<char>((length >> (8 * i)) & 0xff);
        wire::FrameReader reader;
        reader.Append(cut.data(), cut.size());
        wire::Frame out;
        EXPECT_EQ(reader.Next(out), wire::FrameReader::Status::Bad) << shorter;
    }
}

}  // namespace
}  // namespace sdk
