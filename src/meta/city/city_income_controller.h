#pragma once

#include <memory>
#include <vector>

#include "core/context/context_instance.h"
#include "meta/city/city_levels.h"

namespace zavudu {

class ISharedModelManager;
class ITimeManager;
struct CityEntry;
struct CityProgressSharedModel;
struct CitySharedModel;

/// The hourly income of the current city and the cap up to which it accrues. A service above the
/// level contexts, added once the deploy has loaded. Rate and cap are those of the moment of the
/// call, also for the time since the last interaction.
class CityIncomeController final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// Takes the current city and its price groups again; the first city when the index is out of
  /// range, and nothing without cities.
  void Update();
  /// The city's income and that of every building's highest completed level, per hour.
  int32_t GetIncomeSpeedPerHour() const;
  int32_t GetCurrentCap() const;
  /// The cap once every building is at its last level.
  int32_t GetMaxCap() const;
  /// Banked plus accrued, at most the cap; 0 without a city. A clock set back accrues nothing.
  int32_t GetCurrentIncomeCapped() const;
  /// Collectable over cap; 0 when the cap is 0 or less.
  float GetProgressCurrentCap() const;
  /// The price row of the building's highest completed level; none at level 0 or without a group.
  RowRef<BuildingPriceEntry> GetCurrentEntryForIncome(const CityProgressSharedModel& entry) const;
  /// Hands a `CollectCityIncomeCommand` to the runner.
  void CollectIncome();

  RowRef<CityEntry> Entry() const { return entry_; }

 protected:
  void Initialize() override;

 private:
  const PriceGroup* GroupOf(const CityProgressSharedModel& entry) const;
  std::vector<RowRef<BuildingPriceEntry>> IncomeRows() const;

  Ref<ISharedModelManager> modelManager_;
  Ref<ITimeManager> timeManager_;
  RowRef<CityEntry> entry_;
  std::vector<PriceGroup> prices_;
};

}  // namespace zavudu
