/*
 * Checks a cache of rasterised texts against a fake rasteriser and a fake release callback. Each
 * test makes its own cache through Make with the limits it needs, asks for texts by key, and
 * compares the cache's counters with the two lists that the callbacks fill in the fixture. Texture
 * ids come from one rising counter, so a text that is rasterised again shows itself by a new id.
 * The callbacks hold the fixture's address, so a cache must not outlive its test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextCache.hpp"

using namespace engine;

namespace {

// Rasterises every text as a 10x10 image with a fresh texture id, and records what is asked and released.
class TextCacheTest : public ::testing::Test {
protected:
    TextCache Make(TextCache::Limits limits) {
        return TextCache(
            [this](const TextKey& key) -> std::optional<TextImage> {
                asked.emplace_back(key.text);
                if (key.text == "bad") return std::nullopt;
                // The counter is raised before use, so the first id is 1 and 0 never stands for a
                // texture here.
                return TextImage{++lastTexture, 10, 10};
            },
            [this](TextureId id) { released.push_back(id); }, limits);
    }
    // The key views the text it is given, so that text must live until Get has returned.
    static TextKey Key(std::string_view text, int size = 20, std::uint32_t rgb = 0xFFFFFF) {
        return TextKey{text, size, rgb, 0, HAlign::Left};
    }
    std::vector<std::string> asked;
    std::vector<TextureId> released;
    TextureId lastTexture = 0;
};

TEST_F(TextCacheTest, SameTextTwiceRasterisesOnce) {
    TextCache cache = Make({});
    std::string label = "关卡1";
    const TextImage* first = cache.Get(Key(label));
    label.assign("overwritten");  // the key only viewed the caller's text; the cache keeps a copy
    const TextImage* second = cache.Get(Key("关卡1"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(cache.Rasterisations(), 1u);
}

TEST_F(TextCacheTest, EveryPartOfTheKeyTellsEntriesApart) {
    TextCache cache = Make({});
    const TextKey base = Key("12");
    TextKey bigger = base, red = base, wrapped = base, centred = base, other = base;
    bigger.pixelSize = 21;
    red.rgb = 0xFF0000;
    wrapped.wrapWidth = 100;
    centred.align = HAlign::Center;
    other.text = "13";
    // Seven requests but six entries: each variant differs from base in one field, and the base at
    // the end is a hit.
    for (const TextKey& k : {base, bigger, red, wrapped, centred, other, base}) cache.Get(k);
    EXPECT_EQ(cache.Rasterisations(), 6u);
    EXPECT_EQ(cache.Size(), 6u);
}

TEST_F(TextCacheTest, EvictsTheLeastRecentlyUsedFirst) {
    TextCache cache = Make({3, 1 << 20});
    const TextureId a = cache.Get(Key("a"))->texture;
    const TextureId b = cache.Get(Key("b"))->texture;
    cache.Get(Key("c"));
    cache.Get(Key("a"));  // a is now the most recent; b the least
    // The fourth text passes the limit of three. In order of last use the others stand as b, c, a,
    // so b goes.
    cache.Get(Key("d"));
    EXPECT_EQ(released, std::vector<TextureId>{b});
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(cache.Evictions(), 1u);
    cache.Get(Key("a"));
    EXPECT_EQ(cache.Rasterisations(), 4u) << "a stayed";
    cache.Get(Key("b"));
    EXPECT_EQ(cache.Rasterisations(), 5u) << "b was rasterised again";
    EXPECT_NE(a, 0);
}

TEST_F(TextCacheTest, ByteBudgetEvictsOnlyTextsNotDrawnInThisFrameOrTheLast) {
    TextCache cache = Make({100, 2 * 10 * 10 * 4});  // room for two 10x10 images
    for (int frame = 0; frame < 2; ++frame) {
        // A screen that alone passes the budget keeps its texts while it is drawn.
        for (const char* text : {"a", "b", "c"}) cache.Get(Key(text));
        // Three images take 3 * 400 = 1200 bytes against a budget of 800, yet none may go while
        // the screen still draws them.
        EXPECT_EQ(cache.Size(), 3u);
        cache.EndFrame();
    }
    EXPECT_EQ(cache.Rasterisations(), 3u);
    cache.EndFrame();
    cache.EndFrame();
    // Two frames have ended without a, b and c, so they are no longer protected. With d the cache
    // would hold 1600 bytes, and two releases of 400 bring it back to 800.
    cache.Get(Key("d"));  // the screen has gone: its oldest texts make room
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_EQ(cache.Bytes(), 800u);
    EXPECT_EQ(released.size(), 2u);

    TextCache tiny = Make({100, 1});
    tiny.EndFrame();
    tiny.EndFrame();
    EXPECT_TRUE(tiny.Get(Key("too big")) != nullptr) << "the entry about to be drawn survives";
    EXPECT_EQ(tiny.Size(), 1u);
}

TEST_F(TextCacheTest, FailureIsRememberedNotRetriedEveryFrame) {
    TextCache cache = Make({});
    EXPECT_EQ(cache.Get(Key("bad")), nullptr);
    // The failure is an entry of its own: this request is answered with null from the cache and
    // never reaches the rasteriser.
    EXPECT_EQ(cache.Get(Key("bad")), nullptr);
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(cache.Bytes(), 0u);
}

TEST_F(TextCacheTest, ClearReleasesEveryTexture) {
    TextCache cache = Make({});
    cache.Get(Key("a"));
    cache.Get(Key("bad"));
    cache.Get(Key("b"));
    cache.Clear();
    EXPECT_EQ(released.size(), 2u) << "failed entries hold no texture";
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_EQ(cache.Bytes(), 0u);
}

TEST_F(TextCacheTest, TextsIdleForTheLimitAreReleasedAtAFramesEnd) {
    TextCache cache = Make({.maxEntries = 16, .maxBytes = 1 << 20, .maxIdleFrames = 3});
    const TextureId shown = cache.Get(Key("shown"))->texture;
    const TextureId gone = cache.Get(Key("gone"))->texture;
    for (int frame = 0; frame < 3; ++frame) {
        // Checked before each EndFrame, so "gone" must outlast the first two ends; its release may
        // come at the third or the fourth.
        EXPECT_TRUE(released.empty()) << "released after " << frame << " frames";
        cache.EndFrame();
        cache.Get(Key("shown"));  // drawn every frame
    }
    cache.EndFrame();
    EXPECT_EQ(released, std::vector<TextureId>{gone});
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Get(Key("shown"))->texture, shown);
    EXPECT_NE(cache.Get(Key("gone"))->texture, gone);  // drawn again: rasterised again
    // One request for "shown" and two for "gone"; the repeated draws of "shown" were all hits.
    EXPECT_EQ(asked.size(), 3u);
}

}  // namespace
