#pragma once

#include <cstdint>

// The ids of UI elements, HUD states and windows that code refers to.

namespace zavudu {

struct UiElement {
  static constexpr const char* CommonButton = "COMMON_BUTTON";
  static constexpr const char* SettingsButton = "SETTINGS_BUTTON";
  static constexpr const char* None = "None";
  static constexpr int32_t TotalCount = 51;
};

struct HudState {
  enum : int32_t { None = 0, Empty = 14, TotalCount = 29 };
};

/// The rows of "hud_state" that game states set.
enum class HudStateEnum : int32_t {
  None = 0,
  LevelComplete = 1,
  Upgraid = 2,
  Shooting = 3,
  ShootingAim = 4,
  WeaponReloading = 5,
  PistolsShootingAim = 6,
  LastEnemyKill = 7,
  LevelStart = 8,
  LevelFailed = 9,
  ContractsList = 10,
  Inventory = 11,
  ItemPurchaseWindow = 12,
  ContractStart = 13,
  Empty = 14,
  ContractsInvite = 15,
  PlayerDeath = 16,
  ShootingFps = 17,
  ShootingAimFps = 18,
  TryWeapon = 19,
  Offer = 20,
  CityBuilderStart = 21,
  CityBuilder = 22,
  CityBuilderAim = 23,
  HeroSelection = 24,
  ChapterStart = 25,
};

struct Windows {
  enum : int32_t { None = 0, TotalCount = 11 };
};

}  // namespace zavudu
