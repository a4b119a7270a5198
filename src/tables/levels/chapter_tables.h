#pragma once

#include <string>

#include "tables/row_types.h"

namespace zavudu {

/// What may follow a level. `ChapterLevelsEntry` holds these as bits.
enum class ShowAfterLevel : int32_t {
  None = 0,
  ContractsInvite = 1,
  ThreeChests = 2,
  AdsMultiplier = 4,
  AdsIncreasedMultiplier = 8,
  CityInvite = 16,
  FixedAdsAdditionalModifier = 32,
  AdsBooster = 64,
  FixedAdsAdd = 128,
};

/// A bundle of scenes.
struct BiomsEntry : BundleEntry {
  static const TableSchema& Schema();

  std::string AdminTitle;
  /// The mobs of each scene: {"scenes": [{"name": "...", "mobIds": [...]}]}.
  std::string Json;
};

struct LevelSceneEntry : ContentItem {
  static const TableSchema& Schema();

  ContentLink<MusicEntry> AmbientSound;
  ContentLink<BiomsEntry> Biom;
  ContentLink<SpritesEntry> CommonMobsIcon;
  /// Orders the test levels and the developer's list.
  int32_t Index = 0;
  /// Seconds after a hit in which a team cannot be hit again.
  float SafeTime = 0;
  float SafeTimeEnemyTeam = 0;
  float SafeTimePlayerTeam = 0;
  /// A leading "#" marks a packaged scene, which needs no bundle.
  std::string SceneName;
  float ShadowDistance = 0;
  std::string TechDescription;
  ContentLink<WeaponTypesEntry> WeaponType;
};

struct ChaptersEntry : ContentItem {
  static const TableSchema& Schema();

  std::string AdminTitle;
  ContentLink<SpritesEntry> ArtImage;
  ContentLink<MobsSetsEntry> Heroes;
  ContentLink<SpritesEntry> Icon;
  ContentLinks<ChapterLevelsEntry> Levels{*this};
  /// From 0; written by the campaign's levels provider.
  mutable int32_t index = 0;
};

struct ChapterLevelsEntry : ContentItemLink {
  static const TableSchema& Schema();

  /// True when every bit of `flags` is set.
  bool ShouldShowAfter(zavudu::ShowAfterLevel flags) const {
    return (static_cast<int32_t>(flags) & ~ShowAfterLevel) == 0;
  }

  ContentLink<AdBoostersEntry> AdBooster;
  ContentLink<ChaptersEntry> Chapter;
  /// Offered for an ad with the bit `FixedAdsAdditionalModifier`.
  ContentLink<MoneyBatchEntry> FixedRewardModifier;
  Flag HasBoss;
  ContentLink<LevelSceneEntry> LevelScene;
  int32_t ShowAfterLevel = 0;
  /// Shown when the rewards are claimed.
  ContentLink<OffersEntry> ShowOffer;
  ContentLink<WeaponTryEntry> TryWeapon;
  /// From 0, in the chapter and in the campaign; written by the campaign's levels provider.
  mutable int32_t index = 0;
  mutable int32_t globalIndex = 0;
};

}  // namespace zavudu
