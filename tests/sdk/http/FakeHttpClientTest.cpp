/*
 * Checks the scripted client that answers HTTP calls from a list of rules, with no network. A rule
 * pairs a method and a URL prefix with a response; Send queues the request, and a later Poll picks
 * the answer and runs the callback. The first tests drive Poll by hand to pin down rule order,
 * holding, cancelling and sending from a callback. The last one lets an engine frame hook do the
 * polling while a coroutine waits for its call.
 */
#include "sdk/http/FakeHttpClient.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "tests/support/EngineFixture.hpp"

namespace sdk {
namespace {

TEST(FakeHttpClientTest, AnswersFromRulesInOrderThenFallsBack) {
    FakeHttpClient http;
    http.Answer(HttpMethod::Get, "http://geo/json/", HttpResponse::Success(R"({"countryCode":"VN"})"), 1);
    http.Answer(HttpMethod::Get, "http://geo/",
                HttpResponse::Failure(HttpResult::ProtocolError, "HTTP status 503", 503));
    http.Answer(HttpMethod::Post, "https://track/", HttpResponse::Success("ok"));

    struct Case {
        HttpMethod method;
        const char* url;
        HttpResult result;
        int status;
    };
    const Case cases[] = {
        {HttpMethod::Get, "http://geo/json/?fields=a", HttpResult::Success, 200},  // first rule, used up
        {HttpMethod::Get, "http://geo/json/?fields=a", HttpResult::ProtocolError, 503},  // next matching rule
        {HttpMethod::Post, "https://track//?apikey=k", HttpResult::Success, 200},
        {HttpMethod::Get, "https://track/", HttpResult::ConnectionError, 0},  // method differs: fallback
        {HttpMethod::Post, "ftp://track/", HttpResult::ConnectionError, 0},   // refused like the real client
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        HttpRequest request;
        request.method = c.method;
        request.url = c.url;
        HttpCall call = http.Send(request);
        EXPECT_FALSE(call.Done()) << "answers wait for Poll";
        // Exactly one, because the call of the previous case was answered before this one was
        // sent.
        EXPECT_EQ(http.InFlight(), 1u);
        EXPECT_EQ(http.Poll(), 1);
        ASSERT_TRUE(call.Done());
        EXPECT_EQ(call.Response().result, c.result);
        EXPECT_EQ(call.Response().statusCode, c.status);
    }
    // The unmatched and the refused request are recorded too, so five cases leave five entries.
    ASSERT_EQ(http.Requests().size(), 5u);
    EXPECT_EQ(http.Requests()[2].url, "https://track//?apikey=k");
}

TEST(FakeHttpClientTest, HeldRequestsWaitUntilReleasedAndCancelledOnesStaySilent) {
    FakeHttpClient http;
    http.Answer(HttpMethod::Get, "http://x/", HttpResponse::Success("a"));
    http.Hold(true);
    std::vector<std::string> answers;
    HttpCall kept = http.Get("http://x/1", [&](const HttpResponse& r) { answers.push_back(r.body); });
    HttpCall dropped = http.Get("http://x/2", [&](const HttpResponse&) { answers.push_back("dropped"); });
    // Polling has no effect on held requests, however often it happens.
    for (int i = 0; i < 10; ++i) http.Poll();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(http.InFlight(), 2u);
    dropped.Cancel();
    // Cancelling takes the request out of the count at once, with no Poll in between.
    EXPECT_EQ(http.InFlight(), 1u);
    http.Hold(false);
    http.Poll();
    EXPECT_EQ(answers, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(kept.Done());
    EXPECT_EQ(http.InFlight(), 0u);
}

TEST(FakeHttpClientTest, CompletionMaySendAgainWhichAnswersInTheNextPoll) {
    FakeHttpClient http;
    http.Answer(HttpMethod::Post, "http://x/", HttpResponse::Success("ok"));
    int answered = 0;
    // Lives outside the callback so that the handle of the follow-up call is kept after the
    // callback returns.
    HttpCall second;
    HttpCall first = http.Post("http://x/a", "{}", {}, [&](const HttpResponse&) {
        ++answered;
        second = http.Post("http://x/b", "{}", {}, [&](const HttpResponse&) { ++answered; });
    });
    // Returns 1, not 2: the request sent from inside the callback waits for the next Poll, so a
    // callback that keeps sending cannot trap Poll in a loop.
    EXPECT_EQ(http.Poll(), 1);
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(http.Poll(), 1);
    EXPECT_EQ(answered, 2);
}

// The game's network steps wait for their answer inside a coroutine while the loop polls the client.
struct Host : engine::Component {};

// Suspends at co_await until the call is done, then writes the body, or "ALL" on failure, and the
// current frame number. The results go out through pointers, so the caller's variables must
// outlive the coroutine.
engine::Routine AskCountry(HttpClient* http, std::string* country, int* frameDone) {
    HttpCall call = http->Get("http://geo/json/?fields=status,message,countryCode");
    co_await call.UntilDone();
    *country = call.Response().Ok() ? call.Response().body : "ALL";
    *frameDone = engine::Time::FrameCount();
}

class HttpCoroutineTest : public enginetest::EngineTest {};

TEST_F(HttpCoroutineTest, StepWaitsForTheAnswerDeliveredByTheFrameHook) {
    FakeHttpClient http;
    http.Answer(HttpMethod::Get, "http://geo/json/", HttpResponse::Success("VN"));
    http.Hold(true);
    // Polls the client in the PreUpdate phase, so the answer arrives from the frame loop and the
    // test does not call Poll itself.
    engine.AddFrameHook(engine::FramePhase::PreUpdate, [&http] { http.Poll(); });
    Host& host = engine::GameObject::Create("network").AddComponent<Host>();

    std::string country;
    // Starts at -1, which would fail the final check if the coroutine never got past its wait.
    int frameDone = -1;
    host.StartCoroutine(AskCountry(&http, &country, &frameDone));
    // The hook polls during these five frames, but the held request gives it nothing to deliver.
    Tick(5);
    EXPECT_EQ(country, "");
    http.Hold(false);
    // Two frames leave room for the answer to be delivered and the coroutine to resume.
    Tick(2);
    EXPECT_EQ(country, "VN");
    EXPECT_GE(frameDone, 5);
}

}  // namespace
}  // namespace sdk
