/*
 * Describes the tables of inventory items, their tabs and the ownership states to the content
 * loader, by pairing each column name with a field. Each Schema function builds its description
 * once, on the first call, and returns the same object afterwards. Items point to their tab,
 * bonus, offer and price through links, so these live in tables of their own.
 */
#include "tables/economy/inventory_tables.h"

#include "assets/tables/sprite_tables.h"
#include "content/rows/table_schema.h"
#include "tables/economy/bonus_tables.h"
#include "tables/economy/money_tables.h"
#include "tables/economy/shop_tables.h"

namespace zavudu {

const TableSchema& InventoryItemEntry::Schema() {
  using Row = InventoryItemEntry;
  // No column has the Master role, so `inventory_tab` is a plain link from the item, and the tab
  // row declares no list of its items.
  static const Table<Row> schema(
      "inventory_item", {{"bonus", &Row::Bonus},
                         {"default_item", &Row::DefaultItem},
                         {"dont_show_on_win_window", &Row::DontShowOnWinWindow},
                         {"future_conent", &Row::FutureConent},
                         {"hide_if_not_have", &Row::HideIfNotHave},
                         {"inventory_tab", &Row::InventoryTab},
                         {"offer", &Row::Offer},
                         {"price", &Row::Price},
                         {"purchase_window", &Row::PurchaseWindow},
                         {"purchase_window_if_enough_money", &Row::PurchaseWindowIfEnoughMoney},
                         {"show_level", &Row::ShowLevel},
                         {"unlock_level", &Row::UnlockLevel}});
  return schema;
}

const TableSchema& InventoryTabEntry::Schema() {
  using Row = InventoryTabEntry;
  // The three texts have no field. The accessors of the row ask for `new_item_text` and
  // `new_item_description` by these same names, so a rename must be made in both places.
  static const Table<Row> schema("inventory_tab",
                                 {{"icon", &Row::Icon},
                                  {"sort", &Row::Sort, ColumnRole::Sort},
                                  {"tech_title", &Row::TechTitle}},
                                 {.texts = {"title", "new_item_text", "new_item_description"},
                                  .labels = {"tech_title", "title", "id"}});
  return schema;
}

const TableSchema& ItemPresenceTypeEntry::Schema() {
  using Row = ItemPresenceTypeEntry;
  // `priority` is an ordinary column, without the Sort role that `sort` has in the tab table. Code
  // that needs the types in that order has to compare the field itself.
  static const Table<Row> schema("item_presence_type", {{"admin_title", &Row::AdminTitle},
                                                        {"priority", &Row::Priority},
                                                        {"tech_title", &Row::TechTitle}});
  return schema;
}

}  // namespace zavudu
