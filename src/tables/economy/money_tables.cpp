/*
 * Describes currencies, the batches that serve as prices and rewards, and the energy settings. A
 * batch holds no amounts itself: they are in element rows, each of which pairs one currency with
 * one amount and names its batch as the Master. Energy is an ordinary currency that the settings
 * row links to.
 */
#include "tables/economy/money_tables.h"

#include "assets/tables/graphics_tables.h"
#include "assets/tables/sprite_tables.h"
#include "content/rows/table_schema.h"
#include "tables/economy/bonus_tables.h"
#include "tables/economy/shop_item_tables.h"

namespace zavudu {

const TableSchema& MoneyEntry::Schema() {
  using Row = MoneyEntry;
  // `sort` has the Sort role, and `title` is a text without a field.
  static const Table<Row> schema("money",
                                 {{"hide_before_receive", &Row::HideBeforeReceive},
                                  {"icon", &Row::Icon},
                                  {"is_hard", &Row::IsHard},
                                  {"model_id", &Row::ModelId},
                                  {"rarity", &Row::Rarity},
                                  {"shop_item", &Row::ShopItem},
                                  {"sort", &Row::Sort, ColumnRole::Sort},
                                  {"tech_title", &Row::TechTitle},
                                  {"widget_width", &Row::WidgetWidth}},
                                 {.texts = {"title"}});
  return schema;
}

const TableSchema& MoneyBatchEntry::Schema() {
  using Row = MoneyBatchEntry;
  // `Element` is not a column; it is made up of the `money_batch_element` rows that name this
  // batch.
  static const Table<Row> schema("money_batch",
                                 {{"admin_title", &Row::AdminTitle}, {"for_ads", &Row::ForAds}});
  return schema;
}

const TableSchema& MoneyBatchElementEntry::Schema() {
  using Row = MoneyBatchElementEntry;
  // A price of 100 of one currency and 5 of another is two rows with the same `money_batch`.
  // `money` has no role, so a currency does not own the elements that use it.
  static const Table<Row> schema("money_batch_element",
                                 {{"amount", &Row::Amount},
                                  {"money", &Row::Money},
                                  {"money_batch", &Row::MoneyBatch, ColumnRole::Master}});
  return schema;
}

const TableSchema& PlayerEnergySettingsEntry::Schema() {
  using Row = PlayerEnergySettingsEntry;
  // The speed goes into a float, so slow rates can be given: 0.5 is one unit in two hours, and 12
  // is one unit in five minutes. The maximum is a whole number.
  static const Table<Row> schema("player_energy_settings",
                                 {{"energy_max", &Row::EnergyMax},
                                  {"energy_restore_speed", &Row::EnergyRestoreSpeed},
                                  {"money", &Row::Money}});
  return schema;
}

}  // namespace zavudu
