/*
 * Builds the city's analytics events and decides when a visit sends them. CityBuilderStatistics
 * reads the model and the saved city record, then passes the values to
 * ZavuduCityBuilderContentStatistics, which packs them into an argument struct and sends it.
 * Describe turns that struct into named parameters, with integers in the "ip" slots and strings in
 * the "sp" slots.
 */
#include "meta/city/city_statistics.h"

#include <algorithm>

#include "meta/city/city_builder_model.h"
#include "meta/city/city_commands.h"
#include "model/commands/shared_commands_manager.h"
#include "model/schema/city_models.h"
#include "model/store/shared_model_manager.h"
#include "tables/levels/city_tables.h"

namespace zavudu {

EventArguments BuildStatisticsArgs::Describe() const {
  return {.name = GetName(),
          .parameters = {{"construction_level", "ip1", constructionLevel},
                         {"hammers", "ip2", hammers},
                         {"building", "sp1", building},
                         {"city", "sp2", city}}};
}

EventArguments CityStatisticsArgs::Describe() const {
  return {.name = GetName(),
          .parameters = {{"cities_complete", "ip1", citiesComplete},
                         {"status", "sp1", status},
                         {"city", "sp2", city}}};
}

void ZavuduCityBuilderContentStatistics::SendBuild(int32_t constructionLevel, int32_t hammers,
                                                   std::string building, std::string city) const {
  // Naming the fields keeps the two integers and the two strings from being swapped, which the
  // compiler would not notice.
  SendBuild({.building = std::move(building),
             .city = std::move(city),
             .constructionLevel = constructionLevel,
             .hammers = hammers});
}

void ZavuduCityBuilderContentStatistics::SendCity(int32_t citiesComplete, std::string status,
                                                  std::string city) const {
  SendCity(
      {.citiesComplete = citiesComplete, .city = std::move(city), .status = std::move(status)});
}

void CityBuilderStatistics::SendCity(int32_t citiesComplete, std::string status) const {
  const Ref<CityBuilderModel> model = GetSharedObject<CityBuilderModel>();
  // "0" stands for no current city.
  const std::string city = model->currentCity ? std::to_string(model->currentCity->Id) : "0";
  GetSharedObject<ZavuduCityBuilderContentStatistics>()->SendCity(citiesComplete, std::move(status),
                                                                  city);
}

void CityBuilderStatistics::TryReportFirstEntryStatistics() {
  const auto city = GetSharedObject<ISharedModelManager>()->GetNode<CitySharedModel>();
  // Until the command below changes FirstEntry, another call sends the event again.
  if (city->FirstEntry() != 1) return;
  // The index also serves as the number of cities finished before this one: entering the city at
  // index 2 reports 2, and completing it reports 3.
  SendCity(GetSharedObject<CityBuilderModel>()->currentIndex, "new");
  GetSharedObject<ISharedCommandsManager>()->Add(GlazeUponCityCommand{});
}

// Keeps no record of having reported, so each call that finds all buildings at the last level
// sends the event; the caller chooses the moment. An empty building list passes the test as well.
void CityBuilderStatistics::TryReportCompleteStatistics() {
  const Ref<CityBuilderModel> model = GetSharedObject<CityBuilderModel>();
  const bool allMax = std::ranges::all_of(model->buildings, [](const BuildingModel* building) {
    return building->GetState() == BuildingState::MaxLevel;
  });
  if (allMax) SendCity(model->currentIndex + 1, "complete");
}

}  // namespace zavudu
