/*
 * Checks what the player's mob wears at the start of a level and what happens when equipment
 * changes on it. The inventory manager, taken from the permanent context, knows what is equipped
 * in each tab; the holder, taken from the level context, turns that into items by slot and adds
 * the body that suits the weapon. The last test runs the loading task in a behaviour tree instead
 * of calling the holder directly.
 */
#include "gameplay/mobs/player_mob_holder.h"

#include <gmock/gmock.h>

#include "engine/behaviour/behaviour_catalog.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/scene/component_catalog.h"
#include "engine/scene/scene_object.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/states/context_holder_component.h"
#include "gameplay/states/register_states.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/inventory/register_inventory.h"
#include "model/inventory/inventory_shared_helper.h"
#include "support/rules/rules_test.h"
#include "tables/economy/item_tables.h"

namespace zavudu::testing {
namespace {

/// Weapons of item types 1 and 2, a mask and a skin, each granted by an inventory item of its
/// tab, and a body for each weapon type.
class PlayerMobHolderTest : public RulesTest {
 protected:
  PlayerMobHolderTest() {
    RegisterInventory(Registry());
    // LoadRules gets the tables without outer braces. An item finds its tab through the bonus that
    // grants it: item 11 is the object of bonus 2, which inventory item 2 carries, so its tab is
    // 1. The body for item type 2 is listed first, so a lookup that just took the first row would
    // give 31 to everyone.
    LoadRules(R"(
      "slots": [{"id": 2, "tech_title": "weapon"}, {"id": 3, "tech_title": "skin"},
                {"id": 4, "tech_title": "mask"}, {"id": 6, "tech_title": "body"}],
      "item_types": [{"id": 1, "tech_title": "rifle"}, {"id": 2, "tech_title": "pistols"}],
      "item": [{"id": 10, "slot": 2, "item_type": 1}, {"id": 11, "slot": 2, "item_type": 2},
               {"id": 20, "slot": 4}, {"id": 21, "slot": 3},
               {"id": 30, "slot": 6}, {"id": 31, "slot": 6}],
      "player_bodies": [{"id": 1, "item_type": 2, "item": 31}, {"id": 2, "item_type": 1, "item": 30}],
      "bonus": [{"id": 1}, {"id": 2}, {"id": 3}, {"id": 4}],
      "bonus_elements": [{"id": 1, "bonus": 1, "type": 2, "object": 10},
                         {"id": 2, "bonus": 2, "type": 2, "object": 11},
                         {"id": 3, "bonus": 3, "type": 2, "object": 20},
                         {"id": 4, "bonus": 4, "type": 2, "object": 21}],
      "inventory_item": [{"id": 1, "bonus": 1, "inventory_tab": 2},
                         {"id": 2, "bonus": 2, "inventory_tab": 1},
                         {"id": 3, "bonus": 3, "inventory_tab": 5},
                         {"id": 4, "bonus": 4, "inventory_tab": 4}],
      "zavudu_mobs": [{"id": 2}],
      "zavudu_mob_items": [{"id": 1, "mob": 2, "item": 10}])");
    manager_ = permanent_->GetSharedObject<InventoryManager>();
    holder_ = level_->GetSharedObject<PlayerMobHolder>();
  }

  /// Owns the item and equips it in its tab.
  void Equip(int32_t itemId) {
    Edit([&] { InventorySharedHelper::AddItem(Model(), *Store().Get<ItemEntry>(itemId)); });
    manager_->Equip(*manager_->GetItemWithItemId(itemId), false);
  }

  using SlotIds = std::vector<std::pair<int32_t, int32_t>>;
  // Flattens the map into pairs of slot and item id, so that a whole outfit can be compared at
  // once in slot order.
  static SlotIds Ids(const PlayerMobHolder::ItemsBySlot& items) {
    SlotIds ids;
    for (const auto& [slot, item] : items) ids.emplace_back(slot, item.Id());
    return ids;
  }

  // This initializer runs before the constructor's body, which needs the level context to get the
  // holder.
  Ref<Context> level_ = CreateLevelContext();
  Ref<InventoryManager> manager_;
  Ref<PlayerMobHolder> holder_;
};

TEST_F(PlayerMobHolderTest, TheWeaponComesFromItsTabAndBringsItsBody) {
  Equip(10);
  Equip(11);
  Equip(20);
  Equip(21);
  // Tab 2 holds weapon 10 of type 1, which brings body 30; tab 1 holds weapon 11 of type 2, which
  // brings body 31. The flag decides whether the skin and the mask come along.
  EXPECT_EQ(Ids(holder_->GetInitialItemsWithParams(true, 2)),
            (SlotIds{{2, 10}, {3, 21}, {4, 20}, {6, 30}}));
  EXPECT_EQ(Ids(holder_->GetInitialItemsWithParams(false, 1)), (SlotIds{{2, 11}, {6, 31}}));
}

TEST_F(PlayerMobHolderTest, NoWeaponGetsTheBodyOfItemTypeOne) {
  EXPECT_EQ(holder_->GetCurrentSceneWeaponInventoryTab(), 2) << "a level without a weapon type";
  EXPECT_EQ(holder_->TryGetBodyForWeapon(nullptr).Id(), 30);
  EXPECT_EQ(holder_->TryGetBodyForWeapon(Store().Get<ItemEntry>(11)).Id(), 31);
  // Nothing has been equipped, so the outfit is the body alone, in slot 6.
  const auto items = holder_->GetInitialItems(false);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items.at(6).Id(), 30);
}

TEST_F(PlayerMobHolderTest, AWeaponOfAnotherTabIsNotPutOnButTheActionStillRuns) {
  PlayerMobController player(level_, {});
  holder_->Mob = &player;
  int done = 0;
  // Item 11 belongs to tab 1 while this level uses tab 2, so the mob keeps weapon 10, which it has
  // from its zavudu_mob_items row. The callback must run regardless, and also for a null item
  // below, or a caller waiting for it would never go on.
  holder_->TryEquipOnMob(manager_->GetItemWithItemId(11), {this, [&] { ++done; }});
  EXPECT_EQ(done, 1);
  EXPECT_EQ(player.Items.Find(2)->Id(), 10);
  EXPECT_EQ(player.WeaponItemType, 1);
  holder_->TryEquipOnMob(nullptr, {this, [&] { ++done; }});
  EXPECT_EQ(done, 2);
  // The player is a local object and the holder outlives it, so the holder lets go of it first.
  holder_->Mob = nullptr;
  player.Dispose();
}

TEST_F(PlayerMobHolderTest, APlayerLoadedInALevelWithoutAPlayerPointOrCameraRigIsReported) {
  // The catalogs are filled and the tree's file is written before the tree is loaded, because its
  // task is looked up by the type name in that file.
  RegisterStateComponents(engine::Get<engine::ComponentCatalog>(),
                          engine::Get<engine::BehaviourCatalog>());
  RegisterLevelFlowTasks(engine::Get<engine::BehaviourCatalog>());
  WriteResource("loading.tree.json", R"({"type": "PlayerLoadingGameState"})");
  engine::SceneObject& states = engine::SceneObject::Create("States");
  auto& contexts = states.AddComponent<ContextHolderComponent>();
  // Both contexts are in place before the tree gets its first step, since its task works on them.
  contexts.contexts.push_back(permanent_);
  contexts.contexts.push_back(level_);
  states.AddComponent<engine::BehaviourTree>().SetTree(
      engine::Resources().Load<engine::BehaviourTreeAsset>("loading"));
  Step(2);
  EXPECT_TRUE(holder_->Mob) << "he is made all the same";
  // The two problems share one key, so the check relies on there being exactly two reports; it
  // does not tell which is which.
  EXPECT_THAT(TakeReportKeys(),
              ::testing::ElementsAre("CONTENT_MISSING_DATA", "CONTENT_MISSING_DATA"));
}

}  // namespace
}  // namespace zavudu::testing
