#pragma once

#include <string>

#include "content/settings/settings_item.h"
#include "tables/row_types.h"

namespace zavudu {

/// Only row 1 is read.
struct ZavuduShootingSettingsEntry : ContentItem {
  static const TableSchema& Schema();

  float BowAutoAimSpeed = 0;
  /// Seconds.
  float CompassFlickeringDelay = 0;
  /// How many mobs one shot may hit; it always hits the first.
  int32_t ThroughHits = 0;
};

/// Only row 1 is read.
struct ZavuduSharedSettingsEntry : ContentItem {
  static const TableSchema& Schema();

  /// Seconds to zoom out; below 0, as long as zooming in.
  float AimOverDuration = 0;
  /// The local position of "HeroAnchor", "x;y;z".
  std::string CameraPlayerAnchor;
  ContentLink<ScaleTableEntry> ChapterStatsScale;
  ContentLink<ZavuduMobsEntry> DefaultHero;
  Flag HidePlayerWhileAim;
  int32_t InterstitialAdsCooldown = 0;
  int32_t InterstitialAdsCooldownAb = 0;
  int32_t InterstitialAdsCooldownTickets = 0;
  int32_t InterstitialAdsMinLevel = 0;
  int32_t InterstitialCooldownAbMoreAds = 0;
  /// The index of the chapter that follows the last one.
  int32_t LoopedStartChapter = 0;
  int32_t MapColorChapterNumber = 0;
  int32_t MapFutureChaptersCount = 0;
  /// At 0 or less there is no limit.
  int32_t MaxEnemyPerScene = 0;
  int32_t MinLevelForAdButtonOnDefeat = 0;
  ContentLink<MoneyEntry> MobUpgradeMoney;
  /// Seconds.
  float NoThanksButtonDelay = 0;
  Flag RenderBossAvatar;
  int32_t ShopUnlockLevel = 0;
  Flag ShowDamageNumbers;
  Flag ShowWeaponWhileAim;
  /// Presented when the player is out of ad tickets.
  ContentLink<OffersEntry> TicketsOffer;
};

struct StartingCharactersEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
};

/// Tests are tried in row order.
struct AbTestEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  /// Percent.
  int32_t Chance = 0;
  /// Unix seconds, like `StartTime`; both ends belong to the window.
  int32_t EndTime = 0;
  int32_t Sort = 0;
  int32_t StartTime = 0;
  std::string TechTitle;
};

struct ZavuduContentSettingsEntry : SettingsItem {
  void Deserialize() override {
    contractsOpenRequirement = TryGetInt("contractsOpenRequirement", kContractsOpenRequirement);
  }

  static constexpr int32_t kContractsOpenRequirement = 30;
  /// The contracts do not apply this value, but that of `ZavuduGameMainSettingsEntry`.
  int32_t contractsOpenRequirement = kContractsOpenRequirement;
};

}  // namespace zavudu
