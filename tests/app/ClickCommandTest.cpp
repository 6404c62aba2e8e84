// `click NAME N` in the real game, in this process: the N-th visible button of a name, as `ui` lists them,
// where cards repeat their buttons' names.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/App.hpp"
#include "app/CommandLine.hpp"
#include "engine/platform/Log.hpp"
#include "tests/support/ScratchDir.hpp"

namespace app {
namespace {

class ClickCommandTest : public ::testing::Test {
protected:
    ClickCommandTest() {
        options.headless = true;
        options.fakeNow = "2026-01-01T00:00:00";
        options.assetsDir = ZAVROK_SOURCE_DIR "/assets";
        options.startScene = "Home";
        options.script = "-";
    }
    int Run(const std::string& script) {
        options.dataDir = dir / std::to_string(++runs);
        std::istringstream in("ads fill off\nwait 5\nclick btn_Shop\nwait 1\n" + script);
        out.str("");
        return RunGame(options, in, out, err, {});
    }

    engine::LogCapture quietLog;
    testsupport::ScratchDir dir;
    Options options;
    std::ostringstream out, err;
    int runs = 0;
};

TEST_F(ClickCommandTest, TheNumberPicksAmongTheButtonsOfANameInTheOrderUiListsThem) {
    // The gold tab: the adventurer worn, the knight (10 coins, affordable) and the ninja (1,500) to buy.
    const std::string cards =
        R"(expect ui.buttons ["BtnGold","BtnGem","BtnCrystal","btn_Select","btn_Select","btn_Buy",)"
        R"("btn_Select","btn_Buy","btn_Close"])"
        "\n";
    const struct {
        const char* script;
        int status;
        const char* said;
    } cases[] = {
        {"click btn_Buy 0\nframes 2\nexpect player.SkinID 11\n", 0, nullptr},
        {"click btn_Buy\nframes 2\nexpect player.SkinID 11\n", 0, nullptr},
        {"click btn_Buy 1\nframes 2\nexpect player.SkinID 10\nexpect player.Eventory.1.amount 10\n", 0,
         nullptr},
        {"click btn_Buy 2\n", 2,
         R"(click: no visible button named \"btn_Buy\" number 2 (2 shown, counted from 0))"},
        {"click btn_Use 0\n", 2, R"(click: no visible button named \"btn_Use\")"},
        {"click btn_Buy one\n", 2, "click: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(Run(cards + c.script), c.status) << out.str();
        if (c.said) {
            EXPECT_NE(out.str().find(c.said), std::string::npos) << out.str();
        }
    }
}

}  // namespace
}  // namespace app
