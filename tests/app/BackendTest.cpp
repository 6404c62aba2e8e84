#include "app/Backend.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(BackendTest, ADisplayIsFoundFromTheEnvironmentBeforeSdlStarts) {
    struct Case {
        const char* what;
        DisplayEnv env;
        std::optional<std::string> missing;
    };
    const Case cases[] = {
        {"X11", {":0", "", ""}, std::nullopt},
        {"Wayland", {"", "wayland-0", ""}, std::nullopt},
        {"both", {":1", "wayland-1", ""}, std::nullopt},
        {"nothing set", {"", "", ""}, "DISPLAY and WAYLAND_DISPLAY are unset"},
        // A driver named by the user is SDL's to try (a console driver needs no DISPLAY) ...
        {"a real driver named", {"", "", "kmsdrm"}, std::nullopt},
        // ... but one that draws nowhere is no display, whatever DISPLAY says.
        {"offscreen named", {":0", "", "offscreen"}, "SDL_VIDEODRIVER=offscreen shows no window"},
        {"dummy named", {"", "", "dummy"}, "SDL_VIDEODRIVER=dummy shows no window"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MissingDisplay(c.env), c.missing);
    }
    EXPECT_TRUE(IsHeadlessVideoDriver("offscreen"));
    EXPECT_TRUE(IsHeadlessVideoDriver("dummy"));
    EXPECT_FALSE(IsHeadlessVideoDriver("x11"));
    EXPECT_FALSE(IsHeadlessVideoDriver(""));
}

}  // namespace
}  // namespace app
