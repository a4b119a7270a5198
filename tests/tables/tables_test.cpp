/*
 * Checks the table definitions in two ways: one test walks the schema of every registered table,
 * and the others load a few rows and ask the typed entries for what they derive from them. The
 * fixture registers the tables before each test, so a test only has to load its content and read
 * the store.
 */
#include "support/rules/tables_test.h"

#include <set>

#include "content/store/content_map_fabric.h"
#include "core/registry/assembly_scanner_utils.h"
#include "tables/battle/mob_tables.h"
#include "tables/economy/bonus_tables.h"
#include "tables/economy/condition_tables.h"
#include "tables/economy/conditions_content_utils.h"
#include "tables/economy/item_tables.h"
#include "tables/economy/shop_item_tables.h"
#include "tables/levels/chapter_tables.h"

namespace zavudu::testing {
namespace {

using Tables = TablesTest;

/// "ZavuduMobsEntry" for "zavudu_mobs".
std::string RowNameOf(std::string_view key) { return PropertyName(key) + "Entry"; }

TEST_F(Tables, TheRegistryHoldsEveryTableAndEveryLinkLeadsToOne) {
  const auto fabrics =
      AssemblyScannerUtils::CreateInstances<IContentMapFabric>(*root_->assemblyScanner);
  // Collected in full before the next loop, since a column may link to a table that comes later in
  // the list.
  std::set<std::type_index> types;
  for (const auto& fabric : fabrics) types.insert(fabric->Schema().RowType());
  // Counts distinct row types, so two tables that share one would also show here. Adding or
  // removing a table means changing this number.
  EXPECT_EQ(types.size(), 125u);

  for (const auto& fabric : fabrics) {
    const TableSchema& schema = fabric->Schema();
    SCOPED_TRACE(schema.Key());
    EXPECT_EQ(schema.RowName(), RowNameOf(schema.Key()));
    std::set<std::string_view> keys;
    std::set<std::ptrdiff_t> members;
    for (const Column& column : schema.Columns()) {
      // A repeated offset would mean that two columns fill the same member of the row.
      EXPECT_TRUE(keys.insert(column.key).second && members.insert(column.offset).second)
          << column.key;
      EXPECT_TRUE(!column.linkType || types.contains(*column.linkType)) << column.key;
    }
    for (const std::string_view label : schema.Labels()) {
      EXPECT_TRUE(keys.contains(label) || schema.HasText(label)) << label;
    }
  }
}

// The link rows are written out of id order on purpose. Mob item row 1 leads to item 8 and row 2
// to item 7, so `Items` must read 8, 7 although the table lists 7 first.
TEST_F(Tables, ListsFollowTheirLinkRows) {
  LoadContent(R"({
    "zavudu_mobs": [{"id": 1, "title": "Ada", "admin_title": "hero"}],
    "item": [{"id": 7}, {"id": 8}],
    "zavudu_mob_items": [{"id": 2, "mob": 1, "item": 7}, {"id": 1, "mob": 1, "item": 8}],
    "bonus": [{"id": 1}, {"id": 2}],
    "shop_items": [{"id": 1, "platforms": 3}, {"id": 2, "platforms": 2}],
    "shop_item_bonuses": [{"id": 9, "shop_item": 1, "bonus": 2}, {"id": 5, "shop_item": 1, "bonus": 1}],
    "chapter_levels": [{"id": 1, "show_after_level": 12}]})");

  const auto mob = Store().Get<ZavuduMobsEntry>(1);
  EXPECT_EQ(mob->Items[0].Id(), 8);
  EXPECT_EQ(mob->Items[1].Id(), 7);
  EXPECT_EQ(mob->ToString(), "ZavuduMobsEntry: Title: Ada; AdminTitle: hero; Id: 1;");

  EXPECT_EQ(Store().Get<ShopItemsEntry>(1)->BonusesByIndex().at(0).Id(), 2);
  EXPECT_TRUE(Store().Get<ShopItemsEntry>(1)->CheckPlatform());
  EXPECT_FALSE(Store().Get<ShopItemsEntry>(2)->CheckPlatform());

  const auto level = Store().Get<ChapterLevelsEntry>(1);
  EXPECT_TRUE(level->ShouldShowAfter(ShowAfterLevel::AdsIncreasedMultiplier));
  EXPECT_FALSE(level->ShouldShowAfter(ShowAfterLevel::ThreeChests));
}

// Type 1 has no "object_type", so object 7 is left out and the key is "levels". Type 2 has one,
// which gives "bought_7", while object -1 counts as no object and gives "bought". Type 9 does not
// exist, so that key is empty and a warning is reported.
TEST_F(Tables, AConditionsKeyNamesItsObjectOnlyWhenItsTypeHasOne) {
  LoadContent(R"({
    "condition_types": [{"id": 1, "key_id": "levels"}, {"id": 2, "key_id": "bought", "object_type": "offers"}],
    "conditions": [{"id": 1, "condition_type": 1, "object_id": 7}, {"id": 2, "condition_type": 2, "object_id": 7},
                   {"id": 3, "condition_type": 2, "object_id": -1}, {"id": 4, "condition_type": 9}]})");
  std::vector<std::string> keys;
  for (const auto condition : Store().GetMap<ConditionsEntry>()) keys.push_back(condition->GetId());
  EXPECT_EQ(keys, (std::vector<std::string>{"levels", "bought_7", "bought", ""}));
  EXPECT_EQ(Store().Get<ConditionsEntry>(4)->GetId(), "") << "asked again, reported once";
  EXPECT_EQ(TakeReportKeys(), std::vector<std::string>{"RUNTIME_WARNING"});
  EXPECT_EQ(ConditionsContentUtils::GetTypeId("bought", Store()), 2);
  EXPECT_EQ(ConditionsContentUtils::GetTypeId("sold", Store()), -1);
}

TEST_F(Tables, AConditionalObjectTellsItsFirstResultAndThenChanges) {
  LoadContent(R"({"conditional_objects": [{"id": 1}]})");
  const auto object = Store().Get<ConditionalObjectsEntry>(1);
  std::vector<bool> heard;
  const ConditionalObjectFulfilledHandler handler(
      this, [&](const std::any&, bool fulfilled) { heard.push_back(fulfilled); });

  object->SetFulfilledHandler(handler);
  // The first false is told, its repeat is not, and the change to true is. After Reset the next
  // result counts as a first one again, so true is told once more and its repeat is not: false,
  // true, true.
  for (const bool result : {false, false, true}) object->SetFulfilled(result);
  object->Reset();
  object->SetFulfilledHandler(handler);
  for (const bool result : {true, true}) object->SetFulfilled(result);
  EXPECT_EQ(heard, (std::vector{false, true, true}));
}

}  // namespace
}  // namespace zavudu::testing
