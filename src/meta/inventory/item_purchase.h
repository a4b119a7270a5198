#pragma once

#include <cstdint>

namespace zavudu {

class Context;
class InventoryItemModel;

/// The one action that an item's preview offers.
enum class ItemButtonState : int32_t { None = 0, Purchase, Ads, Offer, Equip, Equipped };

/// None while locked; for an owned item equip or equipped; else its offer, an ad, or a purchase.
ItemButtonState GetButtonState(const InventoryItemModel& item);

/// Buys the item, which then equips itself. Only a purchase that the rules accept is reported to
/// the statistics and sounded; the answer says whether it was accepted.
bool PurchaseInventoryItem(Context& context, const InventoryItemModel& item, bool forAds);

}  // namespace zavudu
