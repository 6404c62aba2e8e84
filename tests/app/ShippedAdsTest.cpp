// The shipped deployment values (config/) on a first start of the real binary: no app-open ad over the
// loading screen, and no interstitial on the tutorial levels, even once the pacing would allow one.

#include <gtest/gtest.h>

#include <string>

#include "tests/app/Subprocess.hpp"
#include "tests/support/ScratchDir.hpp"

namespace app {
namespace {

using test::ProcessResult;
using test::Subprocess;

TEST(ShippedAds, AFirstStartShowsNoAdOverTheLoadingScreenNorInTheTutorials) {
    testsupport::ScratchDir data;
    testsupport::ScratchDir elsewhere;
    // The loading screen, 35 s at home (past every capping), then level 0 from the play button, and its first
    // two steps.
    const std::string script =
        "wait 9\nexpect scene Home\nwait 35\nclick btn_Play\nwait 4\nexpect scene Game\nuntil-idle\n"
        "expect tutorial {\"id\":\"LEVEL0\",\"step\":0}\ndrag-hero 1 1\nuntil-idle\n"
        "expect tutorial {\"id\":\"LEVEL0\",\"step\":1}\n";
    const ProcessResult r = Subprocess::Run(
        {"--headless", "--data-dir", data.Root().string(), "--fake-now", "2026-12-20T10:00:00", "--script",
         "-"},
        script, {"XDG_DATA_HOME=" + elsewhere.Root().string(), "HOME=" + elsewhere.Root().string()});
    ASSERT_TRUE(r.exited) << r.err;
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_NE(r.err.find("[GameAds] App open ad loaded"), std::string::npos) << "one was at hand";
    EXPECT_EQ(r.err.find("[GameAds] Showing app open ad"), std::string::npos);
    EXPECT_NE(r.err.find("[GameAds] No interstitial on tutorial levels"), std::string::npos)
        << "one was asked for";
    EXPECT_EQ(r.err.find("[GameAds] Showing interstitial"), std::string::npos);
}

}  // namespace
}  // namespace app
