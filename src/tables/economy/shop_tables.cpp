/*
 * Describes the shops with their contents and titles, the offers, and the store products for real
 * money. A shop does not name its contents: the inner item and title rows name the shop as their
 * Master. Shops and offers both refer to shop items by link, so the same shop item can appear in
 * several places without being copied. Store products are apart from the items they pay for, and
 * the sandbox table adds prices to them.
 */
#include "tables/economy/shop_tables.h"

#include "assets/tables/audio_tables.h"
#include "assets/tables/sprite_tables.h"
#include "content/rows/table_schema.h"
#include "tables/economy/condition_tables.h"
#include "tables/economy/shop_item_tables.h"

namespace zavudu {

const TableSchema& ShopEntry::Schema() {
  using Row = ShopEntry;
  static const Table<Row> schema("shop", {{"admin_title", &Row::AdminTitle}});
  return schema;
}

const TableSchema& ShopInnerItemsEntry::Schema() {
  using Row = ShopInnerItemsEntry;
  // `shop` owns the row, while `shop_item` is only a reference. The condition belongs to this
  // placement, so an item can depend on it in one shop and not in another.
  static const Table<Row> schema("shop_inner_items", {{"condition", &Row::Condition},
                                                      {"index", &Row::Index},
                                                      {"shop", &Row::Shop, ColumnRole::Master},
                                                      {"shop_item", &Row::ShopItem}});
  return schema;
}

const TableSchema& ShopTitlesEntry::Schema() {
  using Row = ShopTitlesEntry;
  // The title itself is a text without a field. Neither this table nor the inner items give
  // `index` the Sort role.
  static const Table<Row> schema("shop_titles",
                                 {{"index", &Row::Index}, {"shop", &Row::Shop, ColumnRole::Master}},
                                 {.texts = {"text"}});
  return schema;
}

const TableSchema& ShopSettingsEntry::Schema() {
  using Row = ShopSettingsEntry;
  // Only the sound is bound; this table has no texts and no links to a shop.
  static const Table<Row> schema("shop_settings",
                                 {{"finish_purchase_sound", &Row::FinishPurchaseSound}});
  return schema;
}

const TableSchema& OffersEntry::Schema() {
  using Row = OffersEntry;
  // An offer has two separate conditional objects, one in each direction, and each keeps its own
  // last result. `sort` has the Sort role, and `button_title` is both a text and one of the
  // labels.
  static const Table<Row> schema(
      "offers",
      {{"acivation_conditional_object", &Row::AcivationConditionalObject},
       {"admin_title", &Row::AdminTitle},
       {"deacivation_conditional_object", &Row::DeacivationConditionalObject},
       {"icon", &Row::Icon},
       {"shop_item", &Row::ShopItem},
       {"show_button", &Row::ShowButton},
       {"show_on_start", &Row::ShowOnStart},
       {"sort", &Row::Sort, ColumnRole::Sort}},
      {.texts = {"button_title"}, .labels = {"admin_title", "button_title", "id"}});
  return schema;
}

const TableSchema& InappsEntry::Schema() {
  using Row = InappsEntry;
  // One row stands for the same product in both stores, with an id for each. No price is bound
  // here.
  static const Table<Row> schema("inapps", {{"admin_title", &Row::AdminTitle},
                                            {"appstore_id", &Row::AppstoreId},
                                            {"googleplay_id", &Row::GoogleplayId},
                                            {"product_type", &Row::ProductType}});
  return schema;
}

const TableSchema& SandboxProductsEntry::Schema() {
  using Row = SandboxProductsEntry;
  // The price is bound twice, as `price` and as `localized_price`, so a change of one does not
  // change the other. `inapp` has no Master role, so the row refers to a product without being
  // declared as its part.
  static const Table<Row> schema("sandbox_products",
                                 {{"currency_code", &Row::CurrencyCode},
                                  {"inapp", &Row::Inapp},
                                  {"localized_price", &Row::LocalizedPrice},
                                  {"price", &Row::Price},
                                  {"subscription_seconds", &Row::SubscriptionSeconds}});
  return schema;
}

}  // namespace zavudu
