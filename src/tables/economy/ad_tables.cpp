/*
 * Describes the reward wheel for ads, whose cells are rows of their own, and the tickets that can
 * replace watching an ad.
 */
#include "tables/economy/ad_tables.h"

#include "content/rows/table_schema.h"
#include "tables/economy/money_tables.h"

namespace zavudu {

const TableSchema& AdBoostersEntry::Schema() {
  using Row = AdBoostersEntry;
  // `pointer_speed` is a time and not a rate: at 2 a sweep lasts two seconds, so a larger value
  // makes the pointer slower.
  static const Table<Row> schema(
      "ad_boosters",
      {{"ad_delay", &Row::AdDelay}, {"name", &Row::Name}, {"pointer_speed", &Row::PointerSpeed}},
      {.labels = {"name", "id"}});
  return schema;
}

const TableSchema& AdBoosterCellsEntry::Schema() {
  using Row = AdBoosterCellsEntry;
  // `AdBoostersEntry::Cells` relies on the master column to tie a cell to its wheel.
  static const Table<Row> schema("ad_booster_cells",
                                 {{"ad_boosters", &Row::AdBoosters, ColumnRole::Master},
                                  {"multiplier", &Row::Multiplier},
                                  {"weight", &Row::Weight}});
  return schema;
}

const TableSchema& CommonAdsSettingsEntry::Schema() {
  using Row = CommonAdsSettingsEntry;
  static const Table<Row> schema("common_ads_settings", {{"ads_tickets", &Row::AdsTickets}});
  return schema;
}

}  // namespace zavudu
