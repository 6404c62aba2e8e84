#include "sdk/analytics/FakeAnalytics.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace sdk {
namespace {

using namespace std::chrono_literals;

TEST(FakeAnalyticsTest, AnswersFromItsScriptInPollAndRecordsCalls) {
    FakeAnalytics analytics;
    analytics.dependencyStatus = DependencyStatus::Unavailable;
    analytics.remoteValues = {{"time_active", std::int64_t{12}}};

    std::optional<DependencyStatus> status;
    std::optional<bool> defaults, fetched, activated;
    analytics.CheckDependenciesAsync([&](DependencyStatus s) { status = s; });
    analytics.SetDefaults({{"turnon_aoa", true}}, [&](bool ok) { defaults = ok; });
    analytics.FetchAsync(0s, [&](bool ok) { fetched = ok; });
    // Activation is requested while the fetch is still unanswered, yet it answers true and makes
    // the 12 readable after the same Poll.
    analytics.ActivateAsync([&](bool ok) { activated = ok; });
    EXPECT_FALSE(status || defaults || fetched || activated);
    // Poll returns how many answers it delivered, here one for each of the four calls above.
    EXPECT_EQ(analytics.Poll(), 4);
    EXPECT_EQ(status, DependencyStatus::Unavailable);
    EXPECT_EQ(defaults, true);
    EXPECT_EQ(fetched, true);
    EXPECT_EQ(activated, true);
    EXPECT_EQ(analytics.GetInt("time_active"), 12);
    EXPECT_TRUE(analytics.GetBool("turnon_aoa"));
    EXPECT_EQ(analytics.fetchCalls, (std::vector<std::chrono::seconds>{0s}));

    // A failed fetch brings no new set, so the activation after it answers false too.
    analytics.fetchSucceeds = false;
    analytics.FetchAsync(0s, [&](bool ok) { fetched = ok; });
    analytics.ActivateAsync([&](bool ok) { activated = ok; });
    analytics.Poll();
    EXPECT_EQ(fetched, false);
    EXPECT_EQ(activated, false);

    const AnalyticsParameter params[] = {{"placement", std::string("Victory")}, {"level", std::string("4")}};
    analytics.LogEvent("rewarded_video", params);
    analytics.SetUserProperty("total_spent", "-5");
    ASSERT_EQ(analytics.EventsNamed("rewarded_video").size(), 1u);
    EXPECT_EQ(analytics.EventsNamed("rewarded_video")[0].parameters[1].name, "level");
    EXPECT_EQ(analytics.userProperties[0], (std::pair<std::string, std::string>{"total_spent", "-5"}));
}

}  // namespace
}  // namespace sdk
