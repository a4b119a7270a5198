#pragma once

#include "content/settings/settings_item.h"

namespace zavudu {

struct AnimationDeveloperSettings {
  static inline bool log = false;
  static inline bool disableFallbackToIdle = false;
  /// Stops the per-frame step of every animator holder.
  static inline bool disableMobsBehaviour = false;
  /// Keeps each bundle's metadata text with its file.
  static inline bool cacheHierarchy = false;
  /// Requests are timed, but nothing is played.
  static inline bool disabled = false;
  static inline bool debugMoneySpawn = false;
};

class AnimationSettingsEntry final : public SettingsItem {
 public:
  void Deserialize() override {
    ANIMATIONS_ID_RUN = TryGetInt("ANIMATIONS_ID_RUN", 1);
    ANIMATIONS_ID_MELEE = TryGetInt("ANIMATIONS_ID_MELEE", 2);
    ANIMATIONS_ID_MELEE_ITEM = TryGetInt("ANIMATIONS_ID_MELEE_ITEM", 0);
  }

  int32_t ANIMATIONS_ID_MELEE = 2;
  int32_t ANIMATIONS_ID_MELEE_ITEM = 0;
  int32_t ANIMATIONS_ID_RUN = 1;
};

}  // namespace zavudu
