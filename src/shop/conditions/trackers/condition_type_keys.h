#pragma once

// The condition type keys that trackers are registered under. Their spelling is that of the
// content's "key_id" column.

namespace zavudu {

struct ConditionsLogicConditionTypes {
  static constexpr const char* ABActive = "ab";
  static constexpr const char* DaysLeftFromOfferActivation = "dslftfrmoffractvcn";
  static constexpr const char* HaveDiscountStatus = "hvdscntstts";
  static constexpr const char* HaveMoneyAbsolute = "hvmnabs";
};

struct ShopConstructorConditionTypes {
  static constexpr const char* OfferBought = "offrbght";
  static constexpr const char* SubscriptionActive = "subscactv";
  /// No tracker serves it; its conditions stay without status.
  static constexpr const char* shop_item_purchase_count = "shpitmprchcnt";
};

struct ZavuduGameMainConditionTypes {
  static constexpr const char* LevelsCompleted = "lvlscmpltd";
};

}  // namespace zavudu
