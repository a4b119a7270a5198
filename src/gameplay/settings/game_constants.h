#pragma once

#include <cstdint>

// Content ids and keys that the game's code names directly. The window ids are in
// ui/framework/ui_names.h and the effect moments in tables/ids/battle_ids.h.

namespace zavudu {

/// Music rows.
struct ZavuduGameMainMusic {
  enum : int32_t { LevelBackground = 1, MusicMenuMain = 2, MusicMenuShop = 3 };
};

/// Sound groups.
struct ZavuduGameMainSoundGroups {
  enum : int32_t {
    BodyHit = 4,
    Headshot = 5,
    Purchase = 7,
    Win = 8,
    MissShot = 10,
    MissSoundRicochet = 14,
    EnemyBodyHit = 15,
    EquipSound = 21,
    MoneyDropLoop = 23,
    DefaultChest = 24,
    FinalChest = 25,
  };
};

/// Local notifications.
struct ZavuduGameMainNotifications {
  enum : int32_t { ZavuduDaily = 1, ZavuduContinueGame = 2, ZavuduContracts = 3 };
};

/// Ad placements.
struct AdsTrigger {
  static constexpr const char* STAGE = "level";
  static constexpr const char* CONTRACT = "contract_level";
  static constexpr const char* ITEM_PURCHASE = "item_purchase";
  static constexpr const char* LEVEL_REWARD_MULTIPLY = "level_reward_multiply";
  static constexpr const char* CONTRACT_CHANGE = "contract_change";
  static constexpr const char* CONTINUE_LEVEL = "continue_level";
  static constexpr const char* TRY_WEAPON = "try_weapon";
  static constexpr const char* THREE_CHESTS = "three_chests";
  static constexpr const char* SHOP_ITEM = "shop_item";
};

struct GameState {
  enum : int32_t { None = 0, TotalCount = 5 };
};

}  // namespace zavudu
