// The shipped home screen: its buttons and the screens they open, the level label, the music and the banner,
// and the hero dressed in the equipped skin.

#include <algorithm>
#include <climits>
#include <string>

#include "engine/object/GameObject.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/skeleton/Skin.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/ItemData.hpp"
#include "game/services/GameAds.hpp"
#include "game/ui/HomeFrame.hpp"
#include "game/ui/HomeHeroPuppet.hpp"
#include "game/ui/NamedChild.hpp"
#include "game/ui/widgets/PuppetUIBase.hpp"
#include "game/ui/widgets/SkeletonGraphic.hpp"
#include "tests/game/ui/HomeScreenFixture.hpp"

namespace game {
namespace {

using hometest::Names;

// The base SetUp returns only when the home scene is active and the loading background is gone, so
// a test can click or read at once.
class HomeFrameTest : public hometest::HomeScreenTest {
protected:
    HomeFrame& Home() { return Frame<HomeFrame>(); }
    HomeHeroPuppet& Hero() {
        HomeHeroPuppet* hero = Home().gameObject().GetComponentInChildren<HomeHeroPuppet>(true);
        EXPECT_NE(hero, nullptr);
        return *hero;
    }
    /// Whether the hero's skeleton shows every attachment of the skin `name` of its data.
    static bool Wears(engine::Skeleton& skeleton, const std::string& name) {
        const engine::Skin* part = skeleton.FindSkin(name);
        // A missing or empty skin counts as not worn. Without this check an empty one would pass,
        // as the loop below would have nothing to compare.
        if (!part || part->Empty()) return false;
        // What the skeleton wears is one skin put together from several parts, so the part is
        // checked entry by entry rather than by name. One slot filled by something else is enough
        // for false.
        for (const engine::Skin::Entry& e : part->Entries())
            if (skeleton.GetSkin().Find(e.slot, e.name) != e.attachment) return false;
        return true;
    }
};

TEST_F(HomeFrameTest, EachShownButtonOpensItsScreenOverTheHomeScreenAndItsCloseButtonHidesIt) {
    struct Case {
        const char* button;
        const char* frame;
    } cases[] = {{"btn_Setting", "SettingFrame"},
                 {"btn_Castle", "CastleFrame"},
                 {"btn_Event", "EventFrame"},
                 {"btn_Shop", "ShopFrame"},
                 {"btn_ADShop", "ADShopFrame"}};
    // The vectors are compared in order, so an extra, missing or reordered button fails here.
    EXPECT_EQ(ReadVisibleUi(ui).buttons,
              (Names{"btn_Setting", "btn_Castle", "btn_Event", "btn_Shop", "btn_ADShop", "btn_Play"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Click(c.button);
        Seconds(0.5f);
        EXPECT_EQ(ActiveFrameNames(), (Names{"HomeFrame", c.frame}));
        // HomeFrame is still active at this point, so btn_Play can be missing from the pressable
        // buttons only because something lies over it.
        const Names pressable = ReadVisibleUi(ui).buttons;
        EXPECT_EQ(std::find(pressable.begin(), pressable.end(), "btn_Play"), pressable.end())
            << "the screen's dim covers the home screen";
        Click("btn_Close");
        Seconds(0.5f);
        // The next case depends on this too: its button can be clicked only once the home screen
        // is uncovered again.
        EXPECT_EQ(ActiveFrameNames(), Names{"HomeFrame"});
    }
}

TEST_F(HomeFrameTest, ButtonsOfScreensStillToComeAreHiddenNotDead) {
    for (const char* name : {"btn_Spin", "btn_Daily", "btn_Quest"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Visible(name));
        // Visible is also false for a name that does not exist, so the object itself is looked up
        // to tell a hidden button from a missing one.
        engine::GameObject* go = FindNamedChild(Home().gameObject(), name);
        ASSERT_NE(go, nullptr) << "authored, so the screen's place for it is kept";
        EXPECT_FALSE(go->ActiveSelf());
    }
}

TEST_F(HomeFrameTest, TheLevelLabelCountsFromOne) {
    // The stored level counts from zero and the label shows one more, so 4 reads "5". INT_MAX has
    // no successor in an int, and its label stays at 2147483647.
    struct Case {
        int level;
        const char* shown;
    } cases[] = {{0, "1"}, {4, "5"}, {INT_MAX, "2147483647"}};
    ASSERT_TRUE(Home().textLevel);
    EXPECT_EQ(Home().textLevel->text, "1") << "a new player";
    for (const Case& c : cases) {
        Player().Level = c.level;
        Home().Show();
        EXPECT_EQ(Home().textLevel->text, c.shown) << c.level;
    }
}

TEST_F(HomeFrameTest, EachShowPlaysAHomeTrackAndAsksForTheBanner) {
    ASSERT_EQ(Home().lstMusicHome.size(), 2u);
    Seconds(1);  // the music before fades out first
    const auto music = PlayingMusicName();
    ASSERT_TRUE(music);
    EXPECT_TRUE(*music == "home_0" || *music == "home_1") << *music;
    ASSERT_TRUE(GameAds::Find());
    EXPECT_TRUE(GameAds::Find()->IsBannerShowing());
    EXPECT_EQ(ads.Count("showBanner", sdk::AdFormat::Banner), 1);

    // With the list empty, Show has no track to pick. Two seconds is twice the wait given to the
    // first fade, so a change of music would be noticed.
    Home().lstMusicHome.clear();
    Home().Show();
    Seconds(2);
    EXPECT_EQ(PlayingMusicName(), music) << "no track of its own: the music goes on";
}

TEST_F(HomeFrameTest, TheHeroWearsTheEquippedSkinAndARandomWeaponAndIsRedressedAtOnce) {
    HomeHeroPuppet& hero = Hero();
    ASSERT_TRUE(hero.puppet && hero.puppet->AnimSke());
    engine::Skeleton& skeleton = hero.puppet->AnimSke()->GetSkeleton();
    EXPECT_EQ(skeleton.GetSkin().Name(), HomeHeroPuppet::SKIN_NAME);
    EXPECT_TRUE(Wears(skeleton, "skin/skin_00"));
    ASSERT_FALSE(hero.skinWeapon.empty());
    // The weapon is drawn at random, so the test can only ask that it comes from the list.
    EXPECT_NE(std::find(hero.skinWeapon.begin(), hero.skinWeapon.end(), hero.CurrentWeapon()),
              hero.skinWeapon.end());
    EXPECT_TRUE(Wears(skeleton, hero.CurrentWeapon()));
    EXPECT_NE(std::find(hero.lstAnim.begin(), hero.lstAnim.end(), hero.CurrentAnim()), hero.lstAnim.end());

    // No Tick follows, so the new skin has to be put on within this call.
    Player().SetSkinID(ItemID::Skin_03);
    EXPECT_TRUE(Wears(skeleton, "skin/skin_03")) << "at once, before another frame";
    EXPECT_FALSE(Wears(skeleton, "skin/skin_00"));
    EXPECT_TRUE(Wears(skeleton, hero.CurrentWeapon()));
}

}  // namespace
}  // namespace game
