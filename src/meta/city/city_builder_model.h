#pragma once

#include <vector>

#include "core/context/context_instance.h"
#include "core/events/reactive.h"
#include "meta/city/building_model.h"
#include "meta/city/city_enums.h"
#include "tables/row_types.h"

namespace zavudu {

struct CityEntry;

/// The city level's shared state. A service of the level context.
class CityBuilderModel final : public SharedObjectWithDisposeFlagCheck {
 public:
  RowRef<CityEntry> currentCity;
  Reactive<CityState> state{CityState::Empty};
  /// Mob id of the building targets.
  int32_t buildingTargetId = 0;
  int32_t currentIndex = 0;
  bool hasNextCity = false;
  /// No building has a level yet.
  bool zeroLevel = true;
  std::vector<BuildingModel*> buildings;
  CityBuilderTutorialMode tutorialMode = CityBuilderTutorialMode::None;
};

}  // namespace zavudu
