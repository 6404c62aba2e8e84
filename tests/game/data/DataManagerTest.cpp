/*
 * Starts a DataManager in the test scene and reads its catalogues back, both directly and through
 * an ItemStack that finds its item by way of the manager. The catalogues fill on the first Tick
 * after the component is added, so the lookups that expect data come after it.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.hpp"
#include "game/data/DataManager.hpp"
#include "tests/support/GameFixture.hpp"

namespace game {
namespace {

using DataManagerTest = gametest::GameTest;

TEST_F(DataManagerTest, StartLoadsEveryCatalogueOnceFromTheAssets) {
    auto& manager = engine::GameObject::Create("DataManager").AddComponent<DataManager>();
    EXPECT_TRUE(manager.LstItem().empty());  // nothing before the manager starts
    Tick();
    EXPECT_EQ(DataManager::Instance(), &manager);
    EXPECT_EQ(manager.LstItem().size(), 15u);
    EXPECT_EQ(manager.LstCharbase().size(), 40u);
    EXPECT_EQ(manager.LstQuestData().size(), 12u);
    ASSERT_GE(manager.LstLevelGame().size(), 5u);
    EXPECT_EQ(manager.GetLevelGameByLevel(0)->level, 0);
    EXPECT_NE(manager.GetDataByCharID<HeroMainTemplate>(CharID::HERO), nullptr);
    // Two lookups in a row: the quest by its id, then its step by level, where level 2 carries the
    // amount 8.
    EXPECT_EQ(manager.GetQuestDataByQuestID(QuestID::OWN_SKIN)->GetLevelQuestByLvl(2).amount, 8);
}

TEST_F(DataManagerTest, AStackFindsItsItemThroughTheManager) {
    const ItemStack skin(ItemID::Skin_03, 1);
    EXPECT_EQ(skin.ItemData(), nullptr);  // no manager in the scene yet
    EXPECT_TRUE(log.Contains("[SINGLETON] The class DataManager could not be found in the scene!"));

    engine::GameObject::Create("DataManager").AddComponent<DataManager>();
    Tick();
    // The stack that got null above finds its data now, so the early miss is not remembered.
    const auto* data = dynamic_cast<const SkinItemData*>(skin.ItemData());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->nameSkin, "skin/skin_03");
    EXPECT_EQ(data->price.ItemStackDetail.itemID, ItemID::GEM);
}

}  // namespace
}  // namespace game
