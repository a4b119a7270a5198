/*
 * Describes the shop items and their part rows, and answers three questions about them: whether an
 * item is sold on this platform, which bonus belongs to a purchase option, and how long a
 * cool-down still lasts. Bonuses, prices, timers, labels and in-app purchases are tables of their
 * own, whose rows name the item as the Master. The parts of one purchase option are matched by an
 * equal `Index`. The bonus map is built from the linked rows when it is first asked for, so those
 * rows must be loaded by then.
 */
#include "tables/economy/shop_item_tables.h"

#include "assets/tables/sprite_tables.h"
#include "content/rows/table_schema.h"
#include "core/config/compile_constants.h"
#include "foundation/time/time_utils.h"
#include "tables/economy/bonus_tables.h"
#include "tables/economy/condition_tables.h"
#include "tables/economy/money_tables.h"
#include "tables/economy/shop_tables.h"
#include "tables/ui/ui_tables.h"

namespace zavudu {

const TableSchema& ShopItemsEntry::Schema() {
  using Row = ShopItemsEntry;
  // `platforms` is read as a bit mask: 1 for Android, 2 for iOS and 3 for both.
  static const Table<Row> schema("shop_items", {{"admin_title", &Row::AdminTitle},
                                                {"consumable", &Row::Consumable},
                                                {"main_image", &Row::MainImage},
                                                {"open_in_shop", &Row::OpenInShop},
                                                {"platforms", &Row::Platforms},
                                                {"resources_state", &Row::ResourcesState},
                                                {"subscription", &Row::Subscription},
                                                {"template_name", &Row::TemplateName}});
  return schema;
}

bool ShopItemsEntry::CheckPlatform() const {
  // A mask of 2 on Android gives 2 & 1 = 0, so the item is not sold there. A mask of 0 sells it on
  // neither mobile platform.
  if (CompileConstants::ANDROID) return Platforms & ShopContentPlatform::Android;
  if (CompileConstants::IOS) return Platforms & ShopContentPlatform::iOS;
  // A build for neither platform ignores the mask, so even an item with a mask of 0 passes.
  return true;
}

const std::map<int32_t, RowRef<BonusEntry>>& ShopItemsEntry::BonusesByIndex() const {
  // The optional tells "not built" from "built and empty", so an item without bonuses is not gone
  // through again on each call.
  if (!bonusesByIndex_) {
    bonusesByIndex_.emplace();
    // The assignment replaces an earlier row: indexes 0, 1, 1 give two entries, and 1 holds the
    // third row's bonus. `BySubscription` is not looked at, so a daily reward row takes part like
    // the others and can replace one with the same index.
    for (const auto& row : Bonuses) (*bonusesByIndex_)[row->Index] = row->Bonus.Entry();
  }
  return *bonusesByIndex_;
}

const TableSchema& ShopItemBonusesEntry::Schema() {
  using Row = ShopItemBonusesEntry;
  // `index` is an ordinary column, so nothing here demands that it is unique within an item.
  static const Table<Row> schema("shop_item_bonuses",
                                 {{"bonus", &Row::Bonus},
                                  {"bonus_multiplier", &Row::BonusMultiplier},
                                  {"by_subscription", &Row::BySubscription},
                                  {"index", &Row::Index},
                                  {"shop_item", &Row::ShopItem, ColumnRole::Master}});
  return schema;
}

const TableSchema& ShopItemPriceEntry::Schema() {
  using Row = ShopItemPriceEntry;
  // This is a price in game currencies or ads, through a money batch. Real-money prices go through
  // `shop_item_inapps`.
  static const Table<Row> schema("shop_item_price",
                                 {{"ads_trigger", &Row::AdsTrigger},
                                  {"index", &Row::Index},
                                  {"price", &Row::Price},
                                  {"shop_item", &Row::ShopItem, ColumnRole::Master}});
  return schema;
}

const TableSchema& ShopItemTimerEntry::Schema() {
  using Row = ShopItemTimerEntry;
  static const Table<Row> schema("shop_item_timer",
                                 {{"index", &Row::Index},
                                  {"shop_item", &Row::ShopItem, ColumnRole::Master},
                                  {"till_reset", &Row::TillReset},
                                  {"timer", &Row::Timer}});
  return schema;
}

int32_t ShopItemTimerEntry::SecondsLeft(int32_t now, int32_t lastPurchase) const {
  // A purchase on an earlier day gives 0 at once, however short the time since then. A row with
  // this flag returns here, so its `Timer` is never read.
  if (TillReset)
    return TimeUtils::IsCurrentDay(now, lastPurchase) ? TimeUtils::GetDailyResetTimeLeft(now) : 0;
  // Bought at 1000 with a timer of 3600, the wait ends at 4600: 2600 seconds are left at 2000, and
  // none at 5000. The end is added up as an int32_t, so it must not pass 2147483647.
  return TimeUtils::GetSecondsLeft(now, lastPurchase + Timer);
}

const TableSchema& ShopItemLabelEntry::Schema() {
  using Row = ShopItemLabelEntry;
  // One index can have several labels, which differ by their type, such as a title and a button
  // label.
  static const Table<Row> schema("shop_item_label",
                                 {{"index", &Row::Index},
                                  {"shop_item", &Row::ShopItem, ColumnRole::Master},
                                  {"shop_item_label_type", &Row::ShopItemLabelType}},
                                 {.texts = {"text"}});
  return schema;
}

const TableSchema& ShopItemLabelTypesEntry::Schema() {
  using Row = ShopItemLabelTypesEntry;
  // The row ids have a meaning in code, since ShopItemLabelTypesEnum names them. A new type needs
  // a value there as well.
  static const Table<Row> schema("shop_item_label_types", {{"admin_title", &Row::AdminTitle},
                                                           {"tech_title", &Row::TechTitle}});
  return schema;
}

const TableSchema& ShopItemInappsEntry::Schema() {
  using Row = ShopItemInappsEntry;
  // `inapp` links to a store product, but `inapp_to_compare` links to another row of this same
  // table, so the product to compare with is one step further, in that row's `inapp`.
  static const Table<Row> schema("shop_item_inapps",
                                 {{"condition", &Row::Condition},
                                  {"inapp", &Row::Inapp},
                                  {"inapp_to_compare", &Row::InappToCompare},
                                  {"index", &Row::Index},
                                  {"old_price", &Row::OldPrice},
                                  {"shop_item", &Row::ShopItem, ColumnRole::Master},
                                  {"timer", &Row::Timer}});
  return schema;
}

}  // namespace zavudu
