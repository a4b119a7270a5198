#pragma once

#include <cstdint>

#include "content/settings/settings_item.h"

namespace zavudu {

/// Tuning of the inventory's previews.
class ZavuduInventorySettingsEntry final : public SettingsItem {
 public:
  void Deserialize() override { inventoryPreviewMobId = TryGetInt("inventoryPreviewMobId", 2); }

  /// The "zavudu_mobs" row that wears outfits and masks for their pictures.
  int32_t inventoryPreviewMobId = 2;
};

}  // namespace zavudu
