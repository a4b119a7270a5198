#pragma once

#include <cstdint>
#include <string>

#include "tables/row_types.h"

namespace zavudu {

/// The store ids of the products of "inapps".
struct LotInfo {
  enum Market : int32_t { GooglePlay = 0, AppStore = 1 };

  /// The Android store on an Android build, the iOS store on any other.
  static int32_t CurrentMarket();
  /// The product's id in the store of this build.
  static std::string GetInappId(const InappsEntry& inapp) {
    return GetInappId(inapp, CurrentMarket());
  }
  /// Empty, with a report, for a market that is neither store.
  static std::string GetInappId(const InappsEntry& inapp, int32_t market);
};

}  // namespace zavudu
