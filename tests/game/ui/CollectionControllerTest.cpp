/*
 * Plays the reward fly-in over simulated time and checks how many icons fly, where the counters
 * stand and when the completion callback runs. SetUp creates the data manager and the fly-in once
 * and keeps both across scene loads, so a test can switch scenes around a flight. A test starts a
 * flight, advances time with Seconds, then reads Flying(), the active icons and the counter
 * positions. The callback is where a reward gets paid, so the tests hold it to one run per flight:
 * after the last icon lands, or at once when the app pauses or quits.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/object/Scene.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/platform/AtomicFile.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIComponents.hpp"
#include "engine/ui/UIImage.hpp"
#include "game/core/SceneManagerLoad.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/PlayerData.hpp"
#include "game/ui/CollectionController.hpp"
#include "game/ui/CollectionItem.hpp"
#include "game/ui/UIReaders.hpp"
#include "game/ui/widgets/ItemIcon.hpp"
#include "tests/support/GameFixture.hpp"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr Vec3 START{360, 640, 0};

/// The shipped fly-in (its manager template) kept across scene loads, over the shipped catalogue, in empty
/// scenes that stand for the game's: "Home" (1), "Game" (2) and another (3).
class CollectionControllerTest : public gametest::GameTest {
protected:
    // The component readers are registered before the template is loaded from the same assets. A
    // failed assertion here makes gtest skip the test body, so the tests can use flyIn without
    // checking it for null.
    void SetUp() override {
        engine::RegisterUIComponents(engine.Assets());
        RegisterUIReaders(engine.Assets());
        auto& scenes = engine.Scenes();
        scenes.RegisterScene("Logo", SceneManagerLoad::INDEX_SCENE_LOGO, [](engine::Scene&) {});
        scenes.RegisterScene("Home", SceneManagerLoad::INDEX_SCENE_HOME, [](engine::Scene&) {});
        scenes.RegisterScene("Game", SceneManagerLoad::INDEX_SCENE_GAME, [](engine::Scene&) {});
        scenes.RegisterScene("Castle", SceneManagerLoad::INDEX_SCENE_CASTLE, [](engine::Scene&) {});
        ASSERT_TRUE(scenes.LoadScene("Logo"));
        auto& data = engine::GameObject::Create("DataManager").AddComponent<DataManager>();
        scenes.DontDestroyOnLoad(data.gameObject());
        const engine::Template* tpl = engine.Assets().LoadTemplate("Managers/CollectionController");
        ASSERT_NE(tpl, nullptr);
        engine::GameObject& go = tpl->Instantiate();
        scenes.DontDestroyOnLoad(go);
        flyIn = go.GetComponent<CollectionController>();
        ASSERT_NE(flyIn, nullptr);
        ASSERT_TRUE(flyIn->packItem && flyIn->packItemGem && flyIn->collecItemPref);
        Tick();
    }

    // The tick lets a frame run in the new scene before the test goes on. A failed assertion
    // leaves this helper but not the test that called it.
    void Load(const char* scene) {
        ASSERT_TRUE(engine.Scenes().LoadScene(scene));
        Tick();
    }
    /// Flies and counts the callbacks.
    void Fly(const ItemStack& stack) {
        flyIn->StartCollection(stack, START, [this] { ++callbacks; });
    }
    void Fly(const std::vector<ItemStack>& stacks) {
        flyIn->StartCollection(stacks, START, [this] { ++callbacks; });
    }
    /// The icons on their way, as the pool's active children.
    std::vector<CollectionItem*> ActiveIcons() {
        // Without the second argument the search skips inactive objects, so icons resting in the
        // pool are left out; the pool test passes true to count those too.
        std::vector<CollectionItem*> icons;
        flyIn->gameObject().GetComponentsInChildren(icons);
        return icons;
    }
    int Coins() { return DataManager::Instance()->PlayerData()->GetItemSaveByItemId(ItemID::COIN).amount; }
    /// The coins of the record as written in its file.
    int SavedCoins() {
        // Reads the file and not the live record, so a credit that exists in memory alone is
        // caught. A missing file, broken JSON or a record without coins gives -1, which can't be
        // mistaken for an empty balance of 0.
        const auto text = engine::ReadFile(DataManager::Instance()->pathFlie());
        if (!text) return -1;
        // With exceptions turned off, bad text yields a discarded value, which the is_object check
        // then rejects.
        const auto json = nlohmann::json::parse(*text, nullptr, false);
        if (!json.is_object() || !json.contains("Eventory")) return -1;
        for (const auto& stack : json["Eventory"])
            if (stack.value("itemID", 0) == static_cast<int>(ItemID::COIN)) return stack.value("amount", -1);
        return -1;
    }
    Vec2 CoinCounter() { return flyIn->packItem->AnchoredPosition(); }
    Vec2 CoinShown() { return flyIn->posGame; }
    // The hidden position is the shown one moved by COUNTER_UP along y; x stays the same.
    Vec2 CoinAway() { return flyIn->posGame + Vec2{0, CollectionController::COUNTER_UP}; }

    CollectionController* flyIn = nullptr;
    int callbacks = 0;
};

TEST_F(CollectionControllerTest, AStackFliesOneIconPerUnitUpToFiveAListOnePerStack) {
    struct Case {
        const char* what;
        std::vector<ItemStack> stacks;  // one: the stack form; else the list form
        // A single stack flies one icon per unit with a cap of 5, so 12 coins give 5. A list flies
        // one per stack whatever the amounts, so 100 coins and 2 gems give 2.
        int icons;
    } cases[] = {
        {"3 coins", {{ItemID::COIN, 3}}, 3},
        {"12 coins", {{ItemID::COIN, 12}}, 5},
        {"two stacks of 100 and 2", {{ItemID::COIN, 100}, {ItemID::GEM, 2}}, 2},
        {"three stacks", {{ItemID::COIN, 200}, {ItemID::GEM, 4}, {ItemID::CRYSTAL, 2}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        callbacks = 0;
        if (c.stacks.size() == 1) {
            Fly(c.stacks[0]);
        } else {
            Fly(c.stacks);
        }
        EXPECT_EQ(flyIn->Flying(), c.icons);
        EXPECT_EQ(static_cast<int>(ActiveIcons().size()), c.icons);
        // Stops just short of the last landing, which moves back 0.1 s with each further icon. For
        // 5 icons this is 0.2 + 0.4 + 0.55 = 1.15 s, and the callback must come within the next
        // 0.1 s; for 2 icons it is 0.85 s.
        Seconds(0.2f + 2 * 0.05f * static_cast<float>(c.icons - 1) + 0.55f);
        EXPECT_EQ(callbacks, 0) << "the last icon has not landed yet";
        Seconds(0.1f);
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(flyIn->Flying(), 0);
        EXPECT_TRUE(ActiveIcons().empty()) << "every icon is back in the pool";
        Seconds(1);
        EXPECT_EQ(callbacks, 1) << "once";
    }
    // A list of one stack is that stack: amount 4 flies four icons.
    Fly(std::vector<ItemStack>{{ItemID::GEM, 4}});
    EXPECT_EQ(flyIn->Flying(), 4);
}

TEST_F(CollectionControllerTest, NothingToFlyFliesNothingAndNeverCallsBack) {
    Load("Castle");
    Seconds(1);
    // Taken after a second, once the counters have settled from the scene load; an earlier reading
    // would differ from the final one because of that slide.
    const Vec2 parked = CoinCounter();
    // An empty list, a zero amount and a negative amount are all refused without a callback, so a
    // caller can't rely on it to continue after an empty reward.
    Fly(std::vector<ItemStack>{});
    Fly(ItemStack{ItemID::COIN, 0});
    Fly(ItemStack{ItemID::COIN, -3});
    EXPECT_EQ(flyIn->Flying(), 0);
    Seconds(3);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(CoinCounter(), parked) << "no counter slides in for nothing";
}

TEST_F(CollectionControllerTest, TwoFlightsShareThePoolWhichGrowsOnlyWhenEmpty) {
    Fly(ItemStack{ItemID::COIN, 5});
    Fly(ItemStack{ItemID::GEM, 2});
    EXPECT_EQ(flyIn->Flying(), 7);
    EXPECT_EQ(ActiveIcons().size(), 7u);
    Seconds(2);
    EXPECT_EQ(callbacks, 2);
    std::vector<CollectionItem*> all;
    flyIn->gameObject().GetComponentsInChildren(all, true);
    // 5 + 2 icons were in the air together, so 7 objects exist, now all inactive. The next flight
    // of 3 must reuse some of them and leave the total at 7.
    EXPECT_EQ(all.size(), 7u);
    Fly(ItemStack{ItemID::COIN, 3});
    all.clear();
    flyIn->gameObject().GetComponentsInChildren(all, true);
    EXPECT_EQ(all.size(), 7u) << "three icons come back out of the pool";
}

TEST_F(CollectionControllerTest, IconsShowTheirItemAndLandOnTheirCounter) {
    Load("Game");
    Vec3 landed, counter;
    engine::Transform* icon = nullptr;
    // Both positions are read inside the callback, at the moment of landing, because the counter
    // slides away afterwards. The icon pointer is filled in after this call, which works because
    // the callback runs in a later frame.
    flyIn->StartCollection(ItemStack{ItemID::GEM, 1}, START, [&] {
        landed = icon->Position();
        counter = flyIn->packItemGem->transform().Position();
    });
    std::vector<CollectionItem*> icons = ActiveIcons();
    ASSERT_EQ(icons.size(), 1u);
    const auto* art = icons[0]->img->GetComponent<ItemIcon>();
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->IconName(), "icon/item_gem");
    EXPECT_NE(art->Art(), nullptr) << "the vector art of the gem";
    icon = &icons[0]->transform();
    const Vec3 start = icon->Position();
    EXPECT_LE(std::abs(start.x - START.x), flyIn->fRandom) << "scattered around the start";
    EXPECT_LE(std::abs(start.y - START.y), flyIn->fRandom);
    Seconds(1.5f);
    // Where the gem counter is when it lands, not where it was when the icon set off (it was sliding in).
    EXPECT_NEAR(landed.x, counter.x, 0.5f);
    EXPECT_NEAR(landed.y, counter.y, 0.5f);
    // The minus sign turns the counter's anchored y into the y that Position() reports.
    EXPECT_NEAR(counter.y, -flyIn->posGameKey.y, 0.5f) << "the counter is in place by then";
}

TEST_F(CollectionControllerTest, CountersSlideInWhileIconsFlyExceptInTheHomeScene) {
    Load("Game");
    Seconds(1);
    EXPECT_EQ(CoinCounter(), CoinAway()) << "the play scene's counters wait out of sight";
    Fly(ItemStack{ItemID::COIN, 2});
    // Two icons land between 0.85 and 0.95 s, so at 0.6 s the counters must already be in place.
    // The next check, at 1.1 s, falls just after the landing.
    Seconds(0.6f);
    EXPECT_EQ(CoinCounter(), CoinShown());
    EXPECT_EQ(flyIn->packItemGem->AnchoredPosition(), flyIn->posGameKey) << "the gem counter comes too";
    Seconds(0.5f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(CoinCounter(), CoinShown()) << "they stay a moment to show the new total";
    Seconds(1.5f);
    EXPECT_EQ(CoinCounter(), CoinAway());

    Load("Home");
    Seconds(1);
    EXPECT_EQ(CoinCounter(), CoinShown()) << "a scene load other than the play scene's brings them in";
    Fly(ItemStack{ItemID::COIN, 2});
    // Checked frame by frame, since a look at the end alone would miss a counter that slid out and
    // came back.
    for (int i = 0; i < 120; ++i) {
        Tick();
        ASSERT_EQ(CoinCounter(), CoinShown()) << "the home scene's counters never move, frame " << i;
    }
    // One from the play scene's flight and one from this one.
    EXPECT_EQ(callbacks, 2);

    Load("Castle");
    Seconds(1);
    EXPECT_EQ(CoinCounter(), CoinAway()) << "elsewhere they come in and go again";
}

TEST_F(CollectionControllerTest, AFlightStillFlyingWhenTheAppPausesOrQuitsPaysAtOnceAndOnlyOnce) {
    for (const bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "pause");
        // Read again in each round, because the first round's 30 coins are already in the record.
        const int before = Coins();
        // The callback itself pays, so the balance shows when it ran and how often. All 30 coins
        // hang on one callback although only 5 icons fly.
        flyIn->StartCollection(ItemStack{ItemID::COIN, 30}, START, [] {
            DataManager::Instance()->PlayerData()->AddItem(ItemStack{ItemID::COIN, 30});
        });
        Seconds(0.3f);
        ASSERT_EQ(flyIn->Flying(), 5);
        if (quit) {
            engine.SendApplicationQuit();
        } else {
            engine.SendApplicationPause(true);
        }
        EXPECT_EQ(Coins(), before + 30);
        EXPECT_EQ(SavedCoins(), before + 30) << "the credit is in the record on disk";
        if (!quit) engine.SendApplicationPause(false);
        // Long enough for the icons to land; a second run of the callback would show here as
        // another 30 coins.
        Seconds(2);
        EXPECT_EQ(flyIn->Flying(), 0) << "the icons still land";
        EXPECT_EQ(Coins(), before + 30) << "and pay nothing more";
    }
}

TEST_F(CollectionControllerTest, AnIconTakenOutOfItsFlightCountsAsLanded) {
    Fly(ItemStack{ItemID::COIN, 2});
    Seconds(0.1f);
    std::vector<CollectionItem*> icons = ActiveIcons();
    ASSERT_EQ(icons.size(), 2u);
    // Switching an icon off in mid-flight lowers the count from 2 to 1 at once. If it still
    // counted as flying, the flight would wait for a landing that can't come, and the callback
    // would never run.
    icons[1]->gameObject().SetActive(false);
    EXPECT_EQ(flyIn->Flying(), 1);
    Seconds(1.5f);
    EXPECT_EQ(callbacks, 1) << "the reward is not lost with the icon";
}

}  // namespace
}  // namespace game
