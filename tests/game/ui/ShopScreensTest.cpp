// The shop, the ad shop and the bag as shipped, in the booted game on the service doubles: what each card,
// offer and slot shows, what a press changes in the player record, and when.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/object/SceneManager.hpp"
#include "engine/skeleton/Skeleton.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/GameSetup.hpp"
#include "game/GameState.hpp"
#include "game/core/PoolManager.hpp"
#include "game/core/SceneManagerLoad.hpp"
#include "game/core/TextTable.hpp"
#include "game/data/DataManager.hpp"
#include "game/data/PlayerData.hpp"
#include "game/gameplay/GamePlayManager.hpp"
#include "game/gameplay/HeroMain.hpp"
#include "game/ui/ADShopFrame.hpp"
#include "game/ui/BagFrame.hpp"
#include "game/ui/BagView.hpp"
#include "game/ui/CollectionController.hpp"
#include "game/ui/FrameManager.hpp"
#include "game/ui/ItemADShop.hpp"
#include "game/ui/ShopFrame.hpp"
#include "game/ui/SkinView.hpp"
#include "game/ui/TextNotify.hpp"
#include "game/ui/widgets/DisplayObjects.hpp"
#include "game/ui/widgets/ItemListener.hpp"
#include "game/ui/widgets/ItemStackView.hpp"
#include "game/ui/widgets/PuppetUIBase.hpp"
#include "game/ui/widgets/SkeletonGraphic.hpp"
#include "tests/game/BootFixture.hpp"

namespace game {
namespace {

using sdk::AdFormat;
using Names = std::vector<std::string>;
using Look = BagView::Look;

/// The shipped game booted on the service doubles (no ad ready unless a test makes one), in a scene reached
/// through the scene loader, with a UI that takes clicks.
class ShopScreensTest : public gametest::BootTest {
protected:
    // The UI is built on the engine alone, with no renderer to take a size from, so it is given
    // one here. Button centres are then worked out on a 720 x 1280 screen.
    ShopScreensTest() : ui(engine) { ui.SetScreenSize({720, 1280}); }

    // Takes the game from its first scene to the wanted one: wait for the boot to finish, report
    // the ads as initialised, then go through the scene loader. An ASSERT in here ends only Boot
    // and not the test that called it.
    void Boot(const char* scene) {
        // The ad double reads the engine's time, so that ads and game agree on how much time has
        // passed.
        ads.clock = [] { return engine::Time::RealtimeSinceStartup(); };
        ASSERT_TRUE(engine.Scenes().LoadScene(FIRST_SCENE));
        // The limit of 600 frames turns a boot that hangs into a failure at the next line instead
        // of an endless loop.
        for (int i = 0; i < 600 && std::string(BootStateName()) != "Started"; ++i) Tick();
        ASSERT_STREQ(BootStateName(), "Started");
        ads.CompleteInit(true, "VN");
        ASSERT_TRUE(OpenScene(scene));
        // The scene's name alone is not enough: the loader's background may still cover the screen
        // when the new scene is already active, so both are waited for.
        ASSERT_TRUE(Until([&] {
            return engine.Scenes().GetActiveScene().Name() == scene &&
                   !SceneManagerLoad::Instance()->background->ActiveSelf();
        }));
    }
    /// A tap on the topmost visible button of that name, as the player makes it.
    void Click(const char* name) {
        std::string error;
        ASSERT_TRUE(ui.ClickByName(name, &error)) << error;
        Tick(2);
    }
    /// A press of a button that the player can press now (it is listed among the visible buttons).
    void Press(const engine::Ref<engine::Button>& button) {
        // Takes the button itself because a name does not single one out: every card of the shop
        // has a btn_Select. A button that is hidden or covered fails here before its click handler
        // runs, so a test cannot press what a player could not reach.
        ASSERT_TRUE(button);
        ASSERT_TRUE(Pressable(*button)) << button->gameObject().name << " is not on the screen";
        ASSERT_TRUE(button->Click());
        Tick(2);
    }
    // Matches a button by name and centre together, since cards share button names. The two lists
    // of the visible UI run in parallel: entry i of one belongs to entry i of the other. An object
    // with no centre on the screen counts as not pressable.
    bool Pressable(const engine::Button& button) {
        const VisibleUi seen = ReadVisibleUi(ui);
        engine::Vec2 centre;
        if (!engine::ScreenCenterOf(button.gameObject(), centre)) return false;
        for (size_t i = 0; i < seen.buttons.size(); ++i)
            if (seen.buttons[i] == button.gameObject().name && seen.buttonCentres[i] == centre) return true;
        return false;
    }
    Names VisibleButtons() { return ReadVisibleUi(ui).buttons; }

    PlayerData& Player() { return *DataManager::Instance()->PlayerData(); }
    int Amount(ItemID id) { return ItemListener::AmountOf(&Player(), id); }
    std::string Notice() { return TextNotify::Instance()->LastText(); }
    // Opens a frame through the manager, without pressing a button of the screen below, and lets
    // 30 frames pass before handing it over. The check is an EXPECT because the function returns a
    // value.
    template <class F>
    F& Open() {
        F* frame = FrameManager::Instance()->Push<F>();
        EXPECT_NE(frame, nullptr);
        Tick(30);
        return *frame;
    }
    // Asks about the whole hierarchy, so an object that is active itself but sits under a hidden
    // parent, such as a card in a closed tab, counts as not shown. A null pointer counts as not
    // shown too.
    static bool Shown(const engine::GameObject* go) { return go && go->ActiveInHierarchy(); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return Shown(go.Get()); }
    // The same question for a component: it is shown when the object it sits on is.
    template <class T>
    static bool Shown(const engine::Ref<T>& c) {
        return c && c->gameObject().ActiveInHierarchy();
    }

    engine::UISystem ui;
};

// ---- The shop

class ShopTest : public ShopScreensTest {
protected:
    void SetUp() override { Boot("Home"); }

    /// What a card offers: "worn" (no button), "use" or "buy".
    static std::string State(const SkinView& card) {
        // The look is worked out from what is visible. "nothing" and "both" are looks a card
        // should not have; they get names of their own so that a failed comparison says what was
        // seen.
        const bool buy = Shown(card.btn_Buy), use = Shown(card.btn_Use);
        if (!buy && !use) return Shown(card.iconEquipped) ? "worn" : "nothing";
        if (buy && use) return "both";
        return buy ? "buy" : "use";
    }
    // The tab has to be open: under a hidden container neither button nor icon is shown, and every
    // card would read "nothing".
    static std::vector<std::string> States(const ShopFrame::TabShop& tab) {
        std::vector<std::string> states;
        for (const auto& card : tab.cards) states.push_back(State(*card));
        return states;
    }
    // Reads the skin from the skeleton that is drawn and not from the player record, so a preview
    // can be told apart from a skin that is worn.
    static std::string PreviewSkin(const ShopFrame& shop) {
        return shop.puppetUI->AnimSke()->GetSkeleton().GetSkin().Name();
    }
    ShopFrame& Shop() { return Open<ShopFrame>(); }
};

TEST_F(ShopTest, EachTabHoldsItsCurrencysSkinsAsPooledCardsAndTheGoldTabOpensFirst) {
    ShopFrame& shop = Shop();
    // Each row holds a tab, the currency it sells for and its number of cards. The numbers add up
    // to the 8 skins checked after the loop.
    const struct {
        const ShopFrame::TabShop& tab;
        ItemID currency;
        size_t cards;
    } tabs[] = {{shop.tabGold, ItemID::COIN, 3},
                {shop.tabGem, ItemID::GEM, 2},
                {shop.tabCrystal, ItemID::CRYSTAL, 3}};
    int skins = 0;
    for (const auto& t : tabs) {
        SCOPED_TRACE(ToString(t.currency));
        ASSERT_EQ(t.tab.cards.size(), t.cards);
        for (const auto& card : t.tab.cards) {
            ASSERT_TRUE(card->Skin());
            EXPECT_EQ(card->Skin()->price.ItemStackDetail.itemID, t.currency)
                << "a tab sells for its currency";
            EXPECT_TRUE(PoolManager::IsPooling(card.Get()));
            // The card has to hang directly under its tab's container, because hiding the
            // container is what hides the cards of a closed tab.
            EXPECT_EQ(&card->transform().Parent()->gameObject(), t.tab.skinViewContainer.Get());
            EXPECT_EQ(card->puppetBase->AnimSke()->GetSkeleton().GetSkin().Name(), card->Skin()->nameSkin)
                << "each card previews its own skin";
            ++skins;
        }
    }
    EXPECT_EQ(skins, 8);
    // The pool counts the same 8 as the tabs, so no card was spawned and then left outside them.
    EXPECT_EQ(PoolManager::GetSpawnedCount(shop.skinViewPrefab.Get()), 8);

    EXPECT_TRUE(Shown(shop.tabGold.skinViewContainer));
    EXPECT_FALSE(Shown(shop.tabGem.skinViewContainer));
    EXPECT_FALSE(Shown(shop.tabCrystal.skinViewContainer));
    EXPECT_EQ(PreviewSkin(shop), "skin/skin_00") << "the skin worn";
    EXPECT_EQ(shop.tabGold.cards[1]->txtName->text, "骑士");

    Press(shop.BtnGem);
    EXPECT_FALSE(Shown(shop.tabGold.skinViewContainer));
    EXPECT_TRUE(Shown(shop.tabGem.skinViewContainer));
    // The chosen tab black with white text, the others white with black text.
    const auto face = [](const engine::Ref<engine::Button>& b) {
        // The background is an image on a child named Face, while the label is searched for among
        // the button's children.
        return b->gameObject().transform().Find("Face")->gameObject().GetComponent<engine::UIImage>()->color;
    };
    const auto label = [](const engine::Ref<engine::Button>& b) {
        return b->gameObject().GetComponentInChildren<engine::Text>(true)->color;
    };
    EXPECT_EQ(face(shop.BtnGem), engine::Color::Black());
    EXPECT_EQ(label(shop.BtnGem), engine::Color::White());
    // Both other tabs are checked, so the gold tab, which was chosen until now, must have gone
    // back to the plain look.
    for (const auto* other : {&shop.BtnGold, &shop.BtnCrystal}) {
        EXPECT_EQ(face(*other), engine::Color::White());
        EXPECT_EQ(label(*other), engine::Color::Black());
    }
}

// The price of 10 equals the coins the player starts with, so this also covers the edge case:
// exactly enough is enough, and 0 are left.
TEST_F(ShopTest, BuyingPaysThePriceAndWearsTheSkinInTheSameTap) {
    ShopFrame& shop = Shop();
    SkinView& knight = *shop.tabGold.cards[1];
    ASSERT_EQ(knight.Skin()->price.ItemStackDetail, ItemStack(ItemID::COIN, 10)) << "the starting coins";
    EXPECT_EQ(States(shop.tabGold), (std::vector<std::string>{"worn", "buy", "buy"}));
    EXPECT_EQ(knight.itemView->txt_Amount->text, "10");
    // Amounts are shown with a thousands separator: 1500 reads "1,500".
    EXPECT_EQ(shop.tabGold.cards[2]->itemView->txt_Amount->text, "1,500");

    // A single press has to do it all: take the coins, add the skin, wear it, and refresh the
    // preview and both cards concerned.
    Press(knight.btn_Buy);
    EXPECT_EQ(Amount(ItemID::COIN), 0);
    EXPECT_EQ(Amount(ItemID::Skin_01), 1);
    EXPECT_EQ(Player().SkinID, ItemID::Skin_01);
    EXPECT_EQ(PreviewSkin(shop), "skin/skin_01");
    EXPECT_EQ(States(shop.tabGold), (std::vector<std::string>{"use", "worn", "buy"}))
        << "the old skin's card offers its use, the new one no button";
}

// Covers a currency the player has too little of and two the player has never owned, where there
// may be no entry in the record at all.
TEST_F(ShopTest, APurchaseShortOfCurrencyChangesNothingButTheNotice) {
    ShopFrame& shop = Shop();
    struct Case {
        const char* what;
        SkinView* card;
        const engine::Ref<engine::Button>* tab;
    } cases[] = {
        {"coins short", shop.tabGold.cards[2].Get(), &shop.BtnGold},
        {"no gem ever owned", shop.tabGem.cards[0].Get(), &shop.BtnGem},
        {"no crystal ever owned", shop.tabCrystal.cards[2].Get(), &shop.BtnCrystal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opens the card's tab first, since its buy button can be pressed only while it is
        // visible.
        Press(*c.tab);
        // The three cases end in the same notice. Clearing it first makes sure that the text read
        // below comes from this press and not from the case before.
        TextNotify::Instance()->Show("");
        // All three currencies are compared, so a charge to the wrong one would show up as well.
        const std::vector<int> before{Amount(ItemID::COIN), Amount(ItemID::GEM), Amount(ItemID::CRYSTAL)};
        Press(c.card->btn_Buy);
        EXPECT_EQ(Notice(), "不足！   ");
        EXPECT_EQ((std::vector<int>{Amount(ItemID::COIN), Amount(ItemID::GEM), Amount(ItemID::CRYSTAL)}),
                  before);
        // Asks for the card's own item and not for its price: the player must not have received
        // it.
        EXPECT_FALSE(Player().Enought(c.card->ItemData()->itemID));
        EXPECT_EQ(Player().SkinID, ItemID::Skin_00);
        EXPECT_EQ(State(*c.card), "buy");
        EXPECT_EQ(PreviewSkin(shop), "skin/skin_00") << "a refused purchase previews nothing";
    }
}

// The skin is added before the shop opens, so that the gem tab has a card that is owned but not
// worn.
TEST_F(ShopTest, SelectingACardOnlyPreviewsAndACardOfAClosedTabIsRightWhenItOpens) {
    Player().AddItem({ItemID::Skin_03, 1});
    ShopFrame& shop = Shop();
    SkinView& ninja = *shop.tabGold.cards[2];
    // Selecting changes the skeleton in the preview only; the skin worn and the coins are compared
    // with their starting values right after.
    Press(ninja.btn_Select);
    EXPECT_EQ(PreviewSkin(shop), "skin/skin_02");
    EXPECT_EQ(Player().SkinID, ItemID::Skin_00) << "a preview buys and wears nothing";
    EXPECT_EQ(Amount(ItemID::COIN), 10);

    Press(shop.BtnGem);
    SkinView& pirate = *shop.tabGem.cards[0];
    EXPECT_EQ(State(pirate), "use") << "owned";
    Press(pirate.btn_Use);
    EXPECT_EQ(Player().SkinID, ItemID::Skin_03);
    EXPECT_EQ(PreviewSkin(shop), "skin/skin_03");
    EXPECT_EQ(State(pirate), "worn");
    // The gold tab's cards were hidden during that change.
    Press(shop.BtnGold);
    // The first card has to turn from "worn" to "use" although it was hidden when the skin
    // changed.
    EXPECT_EQ(States(shop.tabGold), (std::vector<std::string>{"use", "buy", "buy"}));
    // The same in the other direction: the gold card is put on while the gem tab is open no
    // longer, and the pirate has to offer its use again when that tab returns.
    Press(shop.tabGold.cards[0]->btn_Use);
    Press(shop.BtnGem);
    EXPECT_EQ(States(shop.tabGem), (std::vector<std::string>{"use", "buy"}));
    EXPECT_EQ(Player().SkinID, ItemID::Skin_00);
}

TEST_F(ShopTest, TheShopOpensFromHomeAndItsCloseButtonHidesIt) {
    Click("btn_Shop");
    Tick(30);
    EXPECT_EQ(ActiveFrameNames(), (Names{"HomeFrame", "ShopFrame"}));
    // The names follow from the cards: three tabs, one select button for the worn skin, a select
    // and a buy button for each of the other two, and the close button, nine in all.
    EXPECT_EQ(VisibleButtons(), (Names{"BtnGold", "BtnGem", "BtnCrystal", "btn_Select", "btn_Select",
                                       "btn_Buy", "btn_Select", "btn_Buy", "btn_Close"}))
        << "the home screen's buttons are covered; cards list their buttons once each";
    Click("btn_Close");
    Seconds(0.5f);
    EXPECT_EQ(ActiveFrameNames(), Names{"HomeFrame"});
    // The language is changed while the shop is closed, so its cards have to catch up when it
    // opens.
    ASSERT_TRUE(TextTable::SetLanguage("en"));
    ShopFrame& shop = Shop();
    EXPECT_EQ(shop.tabGold.cards[1]->txtName->text, "Knight") << "a card follows the language";
    // This time the shop is open, and the label is read without a frame in between.
    TextTable::SetLanguage("zh");
    EXPECT_EQ(shop.tabGold.cards[1]->txtName->text, "骑士");
}

// ---- The ad shop

class AdShopTest : public ShopScreensTest {
protected:
    void SetUp() override { Boot("Home"); }

    // The tests pick offers by their place in this list, coins at 0 and gems at 1, and check the
    // item before they rely on it.
    std::vector<ItemADShop*> Offers(ADShopFrame& frame) {
        std::vector<ItemADShop*> offers;
        frame.gameObject().GetComponentsInChildren(offers, true);
        return offers;
    }
    /// The rewarded ad on screen is watched to its end and closed.
    void WatchAd() {
        // The reward is reported before the ad closes. Closing it without that report is how the
        // tests play an ad that was not watched to its end.
        ads.RewardReceived(AdFormat::Rewarded);
        ads.Hidden(AdFormat::Rewarded);
        Tick();
    }
    // The result -1 means that the record has no counter for the item, which keeps it apart from a
    // counter that stands at 0.
    int CounterOf(ItemID id) {
        for (const ItemStack& counter : Player().SaveADShop)
            if (counter.itemID == id) return counter.amount;
        return -1;
    }
};

TEST_F(AdShopTest, AnOfferCountsEachWatchedAdAndGrantsItsStackOnTheLastThenStartsAgain) {
    Click("btn_ADShop");
    Tick(30);
    ADShopFrame& frame = *FrameManager::Instance()->GetFrame<ADShopFrame>();
    const std::vector<ItemADShop*> offers = Offers(frame);
    // The first offer is watched and the next two are read at the end, so three are needed.
    ASSERT_GE(offers.size(), 3u);
    ItemADShop& coins = *offers[0];
    ASSERT_EQ(coins.Offer().itemID, ItemID::COIN);
    ASSERT_EQ(coins.numberAds, 3);
    const int reward = coins.Offer().amount;
    const int start = Amount(ItemID::COIN);

    const char* counts[] = {"0 / 3", "1 / 3", "2 / 3"};
    // The text is checked before each press, so it reads "0 / 3", "1 / 3" and "2 / 3" in turn. The
    // double is made ready again in each round, because each press needs an ad of its own.
    for (int watched = 0; watched < 3; ++watched) {
        EXPECT_EQ(coins.txtCount->text, counts[watched]);
        ads.SetReady(AdFormat::Rewarded, true);
        Press(coins.btnAds);
        WatchAd();
        // The third ad is left out here: it completes the offer, which resets the counter and
        // sends the icons flying, as checked after the loop.
        if (watched < 2) {
            EXPECT_EQ(CounterOf(ItemID::COIN), watched + 1);
            EXPECT_EQ(CollectionController::Instance()->Flying(), 0);
        }
    }
    EXPECT_EQ(coins.txtCount->text, "0 / 3") << "granted: the count starts again at once";
    EXPECT_EQ(CounterOf(ItemID::COIN), 0);
    EXPECT_GT(CollectionController::Instance()->Flying(), 0);
    EXPECT_EQ(Amount(ItemID::COIN), start) << "credited when the icons land";
    // Two seconds give the icons time to land, and only then does the amount go up.
    Seconds(2);
    EXPECT_EQ(Amount(ItemID::COIN), start + reward);

    int shows = 0;
    // Each comparison adds 0 or 1, so only the shows made for this shop are counted.
    for (const auto& call : ads.CallsOf("show", AdFormat::Rewarded)) shows += call.placement == "AdsShop";
    EXPECT_EQ(shows, 3);
    for (ItemADShop* other : {offers[1], offers[2]})
        EXPECT_EQ(other->txtCount->text, "0 / " + std::to_string(other->numberAds)) << "counts of their own";
}

// Three presses follow one another: with no ad ready, with an ad closed early, and with an ad
// watched to its end. Only the last one may raise the count.
TEST_F(AdShopTest, AnAdNotWatchedCountsNothingAndSaysSoAndACountSurvivesARestart) {
    ADShopFrame& frame = Open<ADShopFrame>();
    ItemADShop& gems = *Offers(frame)[1];
    ASSERT_EQ(gems.Offer().itemID, ItemID::GEM);
    // Drops what was reported while booting and opening the frame, so that the single event found
    // below belongs to the press.
    analytics.events.clear();
    Press(gems.btnAds);
    EXPECT_EQ(Notice(), "未加载！      ");
    EXPECT_EQ(gems.txtCount->text, "0 / " + std::to_string(gems.numberAds));
    ASSERT_EQ(analytics.events.size(), 1u) << "the offer is reported all the same";
    EXPECT_EQ(analytics.events[0].name, "rewarded_video");
    // std::get throws if the parameter holds another type than a string, so the type is checked
    // along with the value.
    EXPECT_EQ(std::get<std::string>(analytics.events[0].parameters[0].value), "AdsShop");

    ads.SetReady(AdFormat::Rewarded, true);
    Press(gems.btnAds);
    ads.Hidden(AdFormat::Rewarded);  // closed before its end
    Tick();
    // Expects 0 and not -1, so the counter is there but has not moved.
    EXPECT_EQ(CounterOf(ItemID::GEM), 0);
    EXPECT_EQ(Notice(), "未加载！      ");

    ads.SetReady(AdFormat::Rewarded, true);
    Press(gems.btnAds);
    WatchAd();
    EXPECT_EQ(gems.txtCount->text, "1 / " + std::to_string(gems.numberAds));
    Tick();
    EXPECT_FALSE(DataManager::Instance()->HasUnsavedChange()) << "written at the end of the frame";
    // Loading replaces the record in memory with the one from the file, so the count of 1 can only
    // come from what was saved. It has to follow the check for unsaved changes.
    DataManager::Instance()->LoadData();
    EXPECT_EQ(CounterOf(ItemID::GEM), 1) << "read back from the file";
}

// ---- The bag

class BagTest : public ShopScreensTest {
protected:
    // Waits until the hero exists and is idle, because a busy hero refuses a weapon and the tests
    // would then depend on how long its entrance takes.
    void SetUp() override {
        Boot("Game");
        ASSERT_TRUE(Until([this] { return Hero() && Hero()->STTHero() == HeroMain::Status::IDLE; }));
    }
    // Gives null while there is no play manager, so it can be polled while the level is still
    // being set up.
    HeroMain* Hero() {
        GamePlayManager* play = GamePlayManager::Find();
        return play ? play->Hero() : nullptr;
    }
    static std::vector<Look> Looks(const BagFrame& bag) {
        std::vector<Look> looks;
        for (const auto& slot : bag.lstBagView) looks.push_back(slot->CurrentLook());
        return looks;
    }
};

// Slots run against the hero's list: with two items, slot 0 shows entry 1, the coins, and slot 1
// shows entry 0, the weapon. The items are set before the bag is opened.
TEST_F(BagTest, TwoItemsInFiveSlotsShowTheNewerFirstThenTheOlderThenThreeEmptySlots) {
    Hero()->SetLstItemBag({{ItemID::Weapon_1_0, 1}, {ItemID::COIN, 5}});
    Click("btn_Bag");
    Tick(30);
    ASSERT_EQ(ActiveFrameNames(), (Names{"GameFrame", "BagFrame"}));
    BagFrame& bag = *FrameManager::Instance()->GetFrame<BagFrame>();
    ASSERT_EQ(bag.lstBagView.size(), 5u);
    EXPECT_EQ(bag.lstBagView[0]->model, ItemStack(ItemID::COIN, 5));
    EXPECT_EQ(bag.lstBagView[1]->model, ItemStack(ItemID::Weapon_1_0, 1));
    EXPECT_EQ(Looks(bag),
              (std::vector<Look>{Look::PLAIN, Look::USABLE, Look::EMPTY, Look::EMPTY, Look::EMPTY}))
        << "the hero holds no weapon";
    // An empty slot has neither an item nor an item view and keeps the white background.
    for (int k = 2; k < 5; ++k) {
        EXPECT_FALSE(bag.lstBagView[k]->model);
        EXPECT_FALSE(Shown(bag.lstBagView[k]->itemStackView));
        EXPECT_EQ(bag.lstBagView[k]->imgBG->color, engine::Color::White());
    }
    // This index counts in the hero's own list and not in the slots, so 0 is the weapon that slot
    // 1 shows. An index past the end or below zero gives an empty result.
    EXPECT_EQ(bag.GetItemStackByIndex(0), ItemStack(ItemID::Weapon_1_0, 1));
    EXPECT_FALSE(bag.GetItemStackByIndex(2));
    EXPECT_FALSE(bag.GetItemStackByIndex(-1));
    EXPECT_EQ(VisibleButtons(), (Names{"btn_Use", "btn_Close"})) << "only the weapon can be used";
}

TEST_F(BagTest, UsingAWeaponMakesTheHeroHoldItAndTheNextShowMarksItInUse) {
    Hero()->SetLstItemBag({{ItemID::Weapon_1_0, 1}, {ItemID::Weapon_2_0, 1}});
    BagFrame& bag = Open<BagFrame>();
    // Weapon_1_0 comes first in the hero's list and is therefore shown second.
    BagView& sword = *bag.lstBagView[1];
    Press(sword.btn_Use);
    EXPECT_EQ(Hero()->WeaponID(), CharID::WEAPON01_0);
    EXPECT_EQ(Hero()->STTHero(), HeroMain::Status::IDLE);
    // Gives the bag time to close after the press.
    Seconds(0.5f);
    EXPECT_EQ(ActiveFrameNames(), Names{"GameFrame"}) << "the bag closes";

    // The bag is opened again and read through the references from the first time, so the frame
    // and its slots must be the same objects as before.
    Open<BagFrame>();
    EXPECT_EQ(Looks(bag),
              (std::vector<Look>{Look::USABLE, Look::IN_USE, Look::EMPTY, Look::EMPTY, Look::EMPTY}));
    EXPECT_TRUE(Shown(sword.txt_Using));
    EXPECT_FALSE(Shown(sword.btn_Use));
    EXPECT_EQ(sword.imgBG->color, (engine::Color{0, 1, 0, 1}));
    EXPECT_TRUE(Shown(sword.dotAnim));
    // The scale is taken twice, 0.3 s apart. Any difference shows that the highlight is moving and
    // not just visible.
    const engine::Vec3 pulse = sword.dotAnim->transform().LocalScale();
    Seconds(0.3f);
    EXPECT_NE(sword.dotAnim->transform().LocalScale(), pulse) << "the highlight plays";
    EXPECT_FALSE(Shown(bag.lstBagView[0]->dotAnim));
}

TEST_F(BagTest, WhileTheHeroIsBusyAWeaponIsRefusedWithItsNotice) {
    Hero()->SetLstItemBag({{ItemID::Weapon_3_0, 1}});
    BagFrame& bag = Open<BagFrame>();
    // The hero is made busy only after the bag is open, so it is the press that has to notice it.
    Hero()->SetStatus(HeroMain::Status::ACTION);
    Press(bag.lstBagView[0]->btn_Use);
    EXPECT_EQ(Notice(), "Wait for the hero to finish the action!!");
    // The weapon must not reach the hero's hand, and the bag must still be open after the half
    // second in which an accepted use would have closed it.
    EXPECT_NE(Hero()->WeaponID(), CharID::WEAPON03_0);
    Seconds(0.5f);
    EXPECT_EQ(ActiveFrameNames(), (Names{"GameFrame", "BagFrame"})) << "the bag stays open";
}

TEST_F(BagTest, OutsideALevelTheBagClosesAtOnce) {
    Click("btn_Home");
    ASSERT_TRUE(Until([this] { return engine.Scenes().GetActiveScene().Name() == "Home"; }, 3));
    FrameManager& frames = *FrameManager::Instance();
    // The bag's template is put on the manager's list before a BagFrame is asked for in the home
    // scene.
    frames.lstFrameCollectes.emplace_back(engine.Assets().LoadTemplate("Frames/BagFrame"));
    BagFrame* bag = frames.Push<BagFrame>();
    ASSERT_NE(bag, nullptr);
    // Push still returns the frame, but the frame has already switched itself off, so callers
    // cannot take a returned pointer to mean an open screen.
    EXPECT_FALSE(bag->gameObject().ActiveSelf());
    EXPECT_EQ(ActiveFrameNames(), Names{"HomeFrame"});
}

}  // namespace
}  // namespace game
