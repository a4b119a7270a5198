/*
 * Lists the states that a city, its shootable targets, its buildings and its tutorial can be in.
 */
#pragma once

#include <cstdint>

namespace zavudu {

enum class CityState : int32_t {
  Empty = 0,
  InProgress = 1,
  Completed = 2,
  TryLeave = 3,
  Leaving = 4,
  FirstGlaze = 5
};
// The names follow the order of the enumerators, so both lists must change together.
constexpr const char* EnumNames(CityState) {
  return "Empty InProgress Completed TryLeave Leaving FirstGlaze";
}

/// Of a shootable city target.
enum class ActivatorState : int32_t {
  Undefined = 0,
  Hidden = 1,
  Active = 2,
  Inactive = 3,
  Attracting = 4
};

enum class BuildingState : int32_t { Empty = 0, InProgress = 1, MaxLevel = 2 };

enum class CityBuilderTutorialMode : int32_t { None = 0, Tax = 1, Upgrade = 2 };

}  // namespace zavudu
