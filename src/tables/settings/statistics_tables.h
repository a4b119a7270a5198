#pragma once

#include <string>

#include "tables/row_types.h"

namespace zavudu {

/// An analytics event, and the sinks that receive it. The id is the event's code.
struct StatEventsEntry : ContentItem {
  static const TableSchema& Schema();

  Flag Appsflyer;
  Flag Clickhouse;
  /// A full queue gives up its lowest priorities first.
  int32_t ClickhousePriority = 0;
  Flag Facebook;
  Flag Firebase;
  int32_t Module = 0;
  std::string Name;
  Flag ResourceChange;
  ContentLinks<StatParamsEntry> StatParams{*this};
  ContentLinks<GeneratedEventsEntry> GeneratedEvents{*this};
};

/// Documents a parameter of an event; the game does not read it.
struct StatParamsEntry : ContentItemLink {
  static const TableSchema& Schema();

  int32_t ClickhouseOnly = 0;
  Flag CodeName;
  std::string Description;
  Flag IsDatetime;
  int32_t Sort = 0;
  ContentLink<StatEventsEntry> StatisticEventId;
  std::string Title;
  std::string Type;
};

struct GeneratedEventsEntry : ContentItemLink {
  static const TableSchema& Schema();

  std::string Data;
  ContentLink<StatEventsEntry> StatisticEventId;
};

/// Only row 1 is read.
struct UniversalStatisticsSettingsEntry : ContentItem {
  static const TableSchema& Schema();

  /// Seconds between frame-rate events; 0 for none.
  int32_t FpsEventInterval = 0;
};

}  // namespace zavudu
