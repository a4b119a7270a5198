/*
 * Turns the player's stored city index into a level to play. An offset is wrapped round the sorted
 * city list, and a non-zero one also adds the command that moves the player; the debug steps rely
 * on that move and then reset the level. CollectData copies the actual city into the city level's
 * model.
 */
#include "meta/city/city_builder_levels_provider.h"

#include <algorithm>
#include <cmath>

#include "content/store/content.h"
#include "foundation/collections/list_utils.h"
#include "meta/city/city_builder_model.h"
#include "meta/city/city_commands.h"
#include "model/commands/shared_commands_manager.h"
#include "model/schema/city_models.h"
#include "model/store/shared_model_manager.h"
#include "tables/levels/chapter_tables.h"
#include "tables/levels/city_tables.h"

namespace zavudu {

namespace {

const std::vector<RowRef<CityEntry>>& SortedCities(const Context& context) {
  // Gives the returned reference something to point at when there is no content.
  static const std::vector<RowRef<CityEntry>> none;
  const std::shared_ptr<Content> content = context.FindContent();
  return content ? content->GetSorted<CityEntry>() : none;
}

/// `i` modulo `n`, for negative `i` too; 0 for no cities.
int32_t Wrap(int32_t i, int32_t n) {
  if (n <= 0) return 0;
  // Floor rounds down below zero, where integer division would round towards it: -1 of 5 gives -1
  // - (-1 * 5) = 4, and 5 of 5 gives 0.
  const float value = static_cast<float>(i) - std::floor(static_cast<float>(i) / n) * n;
  return std::clamp(static_cast<int32_t>(value), 0, n);
}

}  // namespace

std::string CityBuilderLevelsProvider::GetNumberTitle(const LevelArgs& level, std::string_view) {
  return std::to_string(level.levelIndex);
}

LevelArgs CityBuilderLevelsProvider::GetLevelWithOffset(int32_t offset) {
  const auto& cities = SortedCities(*context);
  const int32_t current =
      GetSharedObject<ISharedModelManager>()->GetNode<CitySharedModel>()->CityIndex();
  const int32_t count = static_cast<int32_t>(cities.size());
  const int32_t index = Wrap(current + offset, count);
  const RowRef<CityEntry> city = GetSafe(cities, index, First(cities));
  if (offset != 0) {
    GetSharedObject<ISharedCommandsManager>()->Add(GoToCityCommand{.cityIndex = index});
  }
  LevelArgs level;
  level.type = GameStateEnum::CityBuilder;
  level.levelIndex = index;
  if (city) {
    level.title = city->Title();
    level.sceneEntry = city->Scene.Entry();
  }
  return level;
}

void CityBuilderLevelsProvider::DebugSetNextLevel() {
  // Called for the move it commands; the level it returns is not needed. From the last of three
  // cities, 2 + 1 wraps to 0.
  GetLevelWithOffset(1);
  ResetLevelDebug();
}

void CityBuilderLevelsProvider::DebugSetPreviousLevel() {
  GetLevelWithOffset(-1);
  ResetLevelDebug();
}

void CityBuilderLevelsProvider::CollectData(CityBuilderModel& model) {
  const auto& cities = SortedCities(*context);
  const int32_t count = static_cast<int32_t>(cities.size());
  model.currentIndex = GetActualLevel().levelIndex;
  model.currentCity =
      model.currentIndex >= 0 && model.currentIndex < count ? cities[model.currentIndex] : nullptr;
  // Does not wrap as the offset does: in the last of three cities 2 + 1 < 3 fails, so no city
  // follows.
  model.hasNextCity = model.currentIndex + 1 < count;
}

}  // namespace zavudu
