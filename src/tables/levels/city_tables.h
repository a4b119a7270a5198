#pragma once

#include <string>

#include "tables/row_types.h"

namespace zavudu {

struct CityEntry : ContentItem {
  static const TableSchema& Schema();

  /// The most uncollected income, before the buildings add to it.
  int32_t Cap = 0;
  ContentLink<SpritesEntry> CityImage;
  /// Income can be collected only above this amount.
  int32_t CollectMinimum = 0;
  /// Per hour, before the buildings add to it.
  int32_t Income = 0;
  /// How many buildings are targets at once.
  int32_t Parallelism = 0;
  ContentLink<LevelSceneEntry> Scene;
  int32_t Sort = 0;
  ContentLinks<BuildingPriceEntry> BuildingPrice{*this};
};

/// One level of a building. A city's rows, by id, are the levels of one building after another.
struct BuildingPriceEntry : ContentItemLink {
  static const TableSchema& Schema();

  /// Like `Income`, it counts while this is the building's highest completed level.
  int32_t AddCap = 0;
  ContentLink<CityEntry> City;
  int32_t Income = 0;
  /// The last level of its building.
  Flag MaxLevel;
  int32_t PriceHummer = 0;
};

/// Only row 1 is read.
struct ZavuduBuildingSettingsEntry : ContentItem {
  static const TableSchema& Schema();

  ContentLink<EffectsEntry> AttractFx;
  ContentLink<EffectsEntry> BuildFx;
  ContentLink<OffersEntry> CityBuilderOffer;
  /// Granted on the first entry into the first city.
  ContentLink<MoneyBatchEntry> FirstTimeReward;
  ContentLink<SpritesEntry> FutureCityImage;
  std::string IncomeAnimation;
  ContentLink<MoneyEntry> IncomeType;
  /// The weapon that the player holds in the city.
  ContentLink<ItemEntry> Item;
  ContentLink<ItemEntry> ItemSkin;
  ContentLink<EffectsEntry> LevelUpBarFx;
  /// The pile of income.
  ContentLink<ItemModelEntry> MoneyModel;
  /// A hit on a building invests one unit of it.
  ContentLink<MoneyEntry> MoneyType;
  ContentLink<SurfaceTypeEntry> NormalSurface;
  ContentLink<EffectsEntry> TargetHideFx;
  /// Shot to collect the income.
  ContentLink<ZavuduMobsEntry> TaxTarget;
  ContentLink<AnchorsEntry> TrainAnchor;
  ContentLink<ItemModelEntry> TrainModel;
  /// Shot to leave the city.
  ContentLink<ZavuduMobsEntry> TrainTarget;
  /// Campaign levels to complete before the city opens.
  int32_t UnlockLevelsCount = 0;
};

}  // namespace zavudu
