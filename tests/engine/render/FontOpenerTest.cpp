/*
 * Checks that FontOpener hands over the first candidate that opens, and that OpenedFont gives back
 * what it holds. SYSTEM_FONT must be installed for the checks that expect a font.
 */
#include "engine/render/FontOpener.hpp"

#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

using namespace engine;

namespace {

const FontCandidate SYSTEM_FONT{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0};

TEST(FontOpenerTest, TheWorkerOpensTheFirstFontThatOpensAndNamesTheOnesBefore) {
    FontOpener opener({{"/nowhere/missing.ttf", 0}, SYSTEM_FONT});
    OpenedFont font = opener.Take();
    ASSERT_TRUE(font.TtfReady()) << font.ttfError;
    ASSERT_NE(font.Get(), nullptr);
    EXPECT_EQ(font.file, SYSTEM_FONT);
    EXPECT_EQ(font.tried, "/nowhere/missing.ttf");
    EXPECT_EQ(TTF_GetFontHinting(font.Get()), TTF_HINTING_LIGHT);
    EXPECT_EQ(opener.Take().Get(), nullptr) << "taken once";
}

TEST(FontOpenerTest, AFontNobodyTakesIsClosedAndSdlTtfLeftAsItWas) {
    // A window that fails to open drops the opener untaken; a taken font given back drops it too.
    const int before = TTF_WasInit();
    { FontOpener untaken({SYSTEM_FONT}); }
    EXPECT_EQ(TTF_WasInit(), before);
    {
        // The opener is a temporary, gone at the end of this line, so the font must stay open
        // without it.
        OpenedFont font = FontOpener({SYSTEM_FONT}).Take();
        EXPECT_EQ(TTF_WasInit(), before + 1);
        // The move hands over the one SDL_ttf count as well; giving it back twice would upset the
        // balance checked below.
        OpenedFont moved = std::move(font);
        EXPECT_EQ(font.Get(), nullptr);
        EXPECT_NE(moved.Get(), nullptr);
    }
    EXPECT_EQ(TTF_WasInit(), before);
    const OpenedFont none = OpenFont({{"/nowhere/a.ttf", 0}, {"/nowhere/b.ttc", 2}});
    EXPECT_EQ(none.Get(), nullptr);
    EXPECT_EQ(none.tried, "/nowhere/a.ttf, /nowhere/b.ttc");
}

}  // namespace
