#pragma once

#include <string>

#include "core/context/context_instance.h"
#include "services/statistics/hub/statistics_sender.h"

namespace zavudu {

class CityBuilderModel;

/// A building level paid: event "build".
struct BuildStatisticsArgs {
  std::string building;
  std::string city;
  int32_t constructionLevel = 0;
  int32_t hammers = 0;

  static constexpr const char* GetName() { return "build"; }
  EventArguments Describe() const;
};

/// A city entered or completed: event "city".
struct CityStatisticsArgs {
  int32_t citiesComplete = 0;
  std::string city;
  std::string status;

  static constexpr const char* GetName() { return "city"; }
  EventArguments Describe() const;
};

/// Sends the city's two analytics events.
class ZavuduCityBuilderContentStatistics final : public TypedStatistics {
 public:
  static constexpr int32_t BUILD = 12;
  static constexpr int32_t CITY = 20;

  void SendBuild(int32_t constructionLevel, int32_t hammers, std::string building,
                 std::string city) const;
  void SendBuild(const BuildStatisticsArgs& args) const { Send(BUILD, args); }
  void SendCity(int32_t citiesComplete, std::string status, std::string city) const;
  void SendCity(const CityStatisticsArgs& args) const { Send(CITY, args); }
};

/// What a city visit reports: its first entry, and its completion. A level-context service.
class CityBuilderStatistics final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// On the first entry: the status "new", then the first visit ends by command.
  void TryReportFirstEntryStatistics();
  /// Once every building stands at its last level: the status "complete".
  void TryReportCompleteStatistics();

 private:
  void SendCity(int32_t citiesComplete, std::string status) const;
};

}  // namespace zavudu
