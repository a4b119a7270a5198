#pragma once

#include "services/statistics/hub/statistics_sender.h"

namespace zavudu {

struct StageStatisticsArgs {
  EventArguments Describe() const;

  int32_t dynamiteShot = 0;
  int32_t result = 0;
  int32_t finishTs = 0;
  EventText stageNumber;
  EventText skinUsed;
  EventText weaponUsed;
};

struct ItemsStatisticsArgs {
  EventArguments Describe() const;

  EventText activatedItemName;
  EventText activatedItemCategory;
  EventText deactivatedItemName;
};

struct ThreeChestsStatisticsArgs {
  EventArguments Describe() const;

  int32_t chestNumber = 0;
  EventText stage;
};

struct ContStageStatisticsArgs {
  EventArguments Describe() const;

  int32_t dynamite = 0;
  int32_t result = 0;
  int32_t stageLength = 0;
  int32_t contractComplete = 0;
  EventText stage;
};

/// `timer` is the minutes left until the contracts turn over by themselves.
struct ContRefreshStatisticsArgs {
  EventArguments Describe() const;

  int32_t timer = 0;
  EventText contractId;
};

struct ResurrectStatisticsArgs {
  EventArguments Describe() const;

  EventText stage;
  EventText characterName;
};

struct Chest24HStatisticsArgs {
  EventArguments Describe() const;

  int32_t status = 0;
};

struct WheelStatisticsArgs {
  EventArguments Describe() const;

  EventText wonStage;
  EventText bonus;
};

/// The events of this game: `SendWheel({stage, bonus})`.
class ZavuduStatistics final : public TypedStatistics {
 public:
  static constexpr int32_t STAGE = 3;
  static constexpr int32_t ITEMS = 7;
  static constexpr int32_t THREE_CHESTS = 10;
  static constexpr int32_t CONT_STAGE = 14;
  static constexpr int32_t CONT_REFRESH = 15;
  static constexpr int32_t RESURRECT = 16;
  static constexpr int32_t CHEST24_H = 56;
  static constexpr int32_t WHEEL = 57;

  void SendStage(const StageStatisticsArgs& args) const { Send(STAGE, args); }
  void SendItems(const ItemsStatisticsArgs& args) const { Send(ITEMS, args); }
  void SendThreeChests(const ThreeChestsStatisticsArgs& args) const { Send(THREE_CHESTS, args); }
  void SendContStage(const ContStageStatisticsArgs& args) const { Send(CONT_STAGE, args); }
  void SendContRefresh(const ContRefreshStatisticsArgs& args) const { Send(CONT_REFRESH, args); }
  void SendResurrect(const ResurrectStatisticsArgs& args) const { Send(RESURRECT, args); }
  void SendChest24H(const Chest24HStatisticsArgs& args) const { Send(CHEST24_H, args); }
  void SendWheel(const WheelStatisticsArgs& args) const { Send(WHEEL, args); }
};

/// A text that proves the path to the outside analytics; the collector has no slot for it.
struct TestFacebookStatisticsArgs {
  EventArguments Describe() const;

  EventText superValue;
};

/// The main module's test event. Nothing in the game adds or calls it: it is there for a developer
/// who wants to see one event reach the outside analytics.
class ZavuduGameMainStatistics final : public TypedStatistics {
 public:
  static constexpr int32_t TEST_FACEBOOK = 1;

  void SendTestFacebook(const TestFacebookStatisticsArgs& args) const { Send(TEST_FACEBOOK, args); }
  void SendTestFacebook(const std::string& superValue) const {
    SendTestFacebook(TestFacebookStatisticsArgs{superValue});
  }
};

/// Adds `ZavuduStatistics` beside itself.
class ZavuduGameStatistics final : public SharedObject {
 protected:
  void OnInit() override;
};

}  // namespace zavudu
