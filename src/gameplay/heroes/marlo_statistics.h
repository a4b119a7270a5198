/*
 * Pairs argument structs with numeric event codes: a caller fills a struct and passes it to the
 * matching Send method, which hands code and struct to the inherited `Send`. The structs describe
 * their fields unconditionally, so an integer left unset is described as 0 rather than left out.
 */
#pragma once

#include "services/statistics/hub/statistics_sender.h"

namespace zavudu {

struct CoreStageStatisticsArgs {
  EventArguments Describe() const;

  int32_t dynamite = 0;
  /// 1 for a win.
  int32_t result = 0;
  /// Seconds.
  int32_t stageLength = 0;
  int32_t attempt = 0;
  EventText stage;
  /// {"heroes": [{"Name", "Level", "Health"}]}.
  EventText heroes;
};

struct UpgradeStatisticsArgs {
  EventArguments Describe() const;

  int32_t characterLvl = 0;
  EventText character;
};

struct ResetStatisticsArgs {
  EventArguments Describe() const;

  int32_t heroesOnStart = 0;
  EventText lostLevel;
};

/// The events of the hero line. A service of "Permanent".
class MarloGameLogicStatistics final : public TypedStatistics {
 public:
  // `Describe` gives the event's name but not its code, so only the Send methods below tie the two
  // together.
  static constexpr int32_t UPGRADE = 35;
  static constexpr int32_t RESET = 36;
  static constexpr int32_t CORE_STAGE = 52;

  void SendCoreStage(const CoreStageStatisticsArgs& args) const { Send(CORE_STAGE, args); }
  void SendUpgrade(const UpgradeStatisticsArgs& args) const { Send(UPGRADE, args); }
  void SendReset(const ResetStatisticsArgs& args) const { Send(RESET, args); }
};

}  // namespace zavudu
