/*
 * Describes the analytics tables: the events, their parameters, their generated data, and a
 * settings table. Each Schema keeps its table description in a function-local static, so it is
 * built once, on the first call, and C++ makes that initialisation thread-safe. Parameters and
 * generated events name their event in a Master column, and StatEventsEntry exposes them as lists.
 */
#include "tables/settings/statistics_tables.h"

#include "content/rows/table_schema.h"

namespace zavudu {

const TableSchema& StatEventsEntry::Schema() {
  using Row = StatEventsEntry;
  // StatParams and GeneratedEvents have no column here, because the link is stored in the rows on
  // the other side.
  static const Table<Row> schema("stat_events",
                                 {{"appsflyer", &Row::Appsflyer},
                                  {"clickhouse", &Row::Clickhouse},
                                  {"clickhouse_priority", &Row::ClickhousePriority},
                                  {"facebook", &Row::Facebook},
                                  {"firebase", &Row::Firebase},
                                  {"module", &Row::Module},
                                  {"name", &Row::Name},
                                  {"resource_change", &Row::ResourceChange}},
                                 {.labels = {"name", "id"}});
  return schema;
}

const TableSchema& StatParamsEntry::Schema() {
  using Row = StatParamsEntry;
  // The Master role marks statistic_event_id as the link to the owning event, as opposed to a link
  // that merely refers to another row.
  static const Table<Row> schema(
      "stat_params", {{"clickhouse_only", &Row::ClickhouseOnly},
                      {"code_name", &Row::CodeName},
                      {"description", &Row::Description},
                      {"is_datetime", &Row::IsDatetime},
                      {"sort", &Row::Sort, ColumnRole::Sort},
                      {"statistic_event_id", &Row::StatisticEventId, ColumnRole::Master},
                      {"title", &Row::Title},
                      {"type", &Row::Type}});
  return schema;
}

const TableSchema& GeneratedEventsEntry::Schema() {
  using Row = GeneratedEventsEntry;
  // The same Master column as in stat_params ties a row to its event.
  static const Table<Row> schema(
      "generated_events",
      {{"data", &Row::Data}, {"statistic_event_id", &Row::StatisticEventId, ColumnRole::Master}});
  return schema;
}

const TableSchema& UniversalStatisticsSettingsEntry::Schema() {
  using Row = UniversalStatisticsSettingsEntry;
  static const Table<Row> schema("universal_statistics_settings",
                                 {{"fps_event_interval", &Row::FpsEventInterval}});
  return schema;
}

}  // namespace zavudu
