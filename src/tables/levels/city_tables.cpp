/*
 * Describes how cities, the levels of their buildings and the shared settings of the building game
 * map to their tables. A city holds the base income and cap, its price rows add to them, and the
 * settings row supplies the currencies, targets, models and effects. Column names are matched to
 * fields by hand, so two fields of the same type can be swapped without a compile error.
 */
#include "tables/levels/city_tables.h"

#include "assets/tables/graphics_tables.h"
#include "assets/tables/sprite_tables.h"
#include "content/rows/table_schema.h"
#include "tables/battle/effect_tables.h"
#include "tables/battle/mob_tables.h"
#include "tables/economy/item_tables.h"
#include "tables/economy/money_tables.h"
#include "tables/economy/shop_tables.h"
#include "tables/levels/chapter_tables.h"

namespace zavudu {

const TableSchema& CityEntry::Schema() {
  using Row = CityEntry;
  // `cap` and `income` are only the base. With a cap of 100 and one building whose highest
  // completed level has `add_cap` 25, the limit is 125; the lower levels of that building add
  // nothing.
  static const Table<Row> schema("city",
                                 {{"cap", &Row::Cap},
                                  {"city_image", &Row::CityImage},
                                  {"collect_minimum", &Row::CollectMinimum},
                                  {"income", &Row::Income},
                                  {"parallelism", &Row::Parallelism},
                                  {"scene", &Row::Scene},
                                  {"sort", &Row::Sort, ColumnRole::Sort}},
                                 {.texts = {"title"}});
  return schema;
}

const TableSchema& BuildingPriceEntry::Schema() {
  using Row = BuildingPriceEntry;
  // No column names the building, so the order of ids and `max_level` are what separate one
  // building from the next. If rows 1 to 3 belong to a city and row 2 has the flag, rows 1 and 2
  // are one building and row 3 begins another. Inserting or reordering rows therefore changes
  // which building a level belongs to.
  static const Table<Row> schema("building_price", {{"add_cap", &Row::AddCap},
                                                    {"city", &Row::City, ColumnRole::Master},
                                                    {"income", &Row::Income},
                                                    {"max_level", &Row::MaxLevel},
                                                    {"price_hummer", &Row::PriceHummer}});
  return schema;
}

const TableSchema& ZavuduBuildingSettingsEntry::Schema() {
  using Row = ZavuduBuildingSettingsEntry;
  // `income_type` and `money_type` both link to a currency, but only `money_type` is what hits
  // invest. `tax_target` and `train_target` are also of one type: swapping them would make the
  // shot that collects income leave the city.
  static const Table<Row> schema("zavudu_building_settings",
                                 {{"attract_fx", &Row::AttractFx},
                                  {"build_fx", &Row::BuildFx},
                                  {"city_builder_offer", &Row::CityBuilderOffer},
                                  {"first_time_reward", &Row::FirstTimeReward},
                                  {"future_city_image", &Row::FutureCityImage},
                                  {"income_animation", &Row::IncomeAnimation},
                                  {"income_type", &Row::IncomeType},
                                  {"item", &Row::Item},
                                  {"item_skin", &Row::ItemSkin},
                                  {"level_up_bar_fx", &Row::LevelUpBarFx},
                                  {"money_model", &Row::MoneyModel},
                                  {"money_type", &Row::MoneyType},
                                  {"normal_surface", &Row::NormalSurface},
                                  {"target_hide_fx", &Row::TargetHideFx},
                                  {"tax_target", &Row::TaxTarget},
                                  {"train_anchor", &Row::TrainAnchor},
                                  {"train_model", &Row::TrainModel},
                                  {"train_target", &Row::TrainTarget},
                                  {"unlock_levels_count", &Row::UnlockLevelsCount}});
  return schema;
}

}  // namespace zavudu
