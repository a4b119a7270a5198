#pragma once

#include <string>

#include "tables/row_types.h"

namespace zavudu {

/// The wheel whose swinging pointer picks the multiplier of an ad's reward.
struct AdBoostersEntry : ContentItem {
  static const TableSchema& Schema();

  /// Seconds from the press to the ad.
  float AdDelay = 0;
  std::string Name;
  /// Seconds for one sweep.
  float PointerSpeed = 0;
  ContentLinks<AdBoosterCellsEntry> Cells{*this};
};

struct AdBoosterCellsEntry : ContentItemLink {
  static const TableSchema& Schema();

  ContentLink<AdBoostersEntry> AdBoosters;
  int32_t Multiplier = 0;
  /// The cell's share of the half circle.
  int32_t Weight = 0;
};

/// Only row 1 is read.
struct CommonAdsSettingsEntry : ContentItem {
  static const TableSchema& Schema();

  /// Spent in place of watching an ad.
  ContentLink<MoneyEntry> AdsTickets;
};

}  // namespace zavudu
