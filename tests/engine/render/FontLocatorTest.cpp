/*
 * Checks the order in which font files are tried: an explicit path first, then the configured one,
 * then the system list, each with a face index for collections.
 */
#include <gtest/gtest.h>

#include "engine/render/FontLocator.hpp"

using namespace engine;

namespace {

TEST(FontLocatorTest, ExplicitThenSettingThenTheSystemCjkFonts) {
    const auto all = FontCandidates("/opt/explicit.ttf", "/home/me/setting.ttc");
    ASSERT_GE(all.size(), 4u);
    EXPECT_EQ(all[0], (FontCandidate{"/opt/explicit.ttf", 0}));
    EXPECT_EQ(all[1], (FontCandidate{"/home/me/setting.ttc", 0}));
    EXPECT_EQ(all[2], (FontCandidate{"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", 0}));
    EXPECT_EQ(all[3].path.filename(), "NotoSansCJK-Regular.ttc");
    EXPECT_EQ(all[3].face, 2) << "the Simplified Chinese face of the collection";

    const auto defaults = FontCandidates("", "");
    EXPECT_EQ(defaults.front().path, "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")
        << "empty paths are skipped";
    // Both calls share the same system list, so only the two given paths make the difference.
    EXPECT_EQ(defaults.size(), all.size() - 2);
}

}  // namespace
