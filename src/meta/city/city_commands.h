#pragma once

#include <string>
#include <vector>

#include "model/commands/shared_command.h"
#include "model/money/money_batch.h"

namespace zavudu {

class BuildingModel;

/// One unit into the building `BuildingId`; without one, the progress is cleared and `value` units
/// are paid into `buildings` in order, each up to its whole price, spending nothing.
struct InvestInBuildingCommand : SharedCommand {
  using Controller = class InvestInBuildingCommandController;
  int32_t value = 0;
  std::string BuildingId;
  std::vector<BuildingModel*> buildings;
};

class InvestInBuildingCommandController final
    : public SharedCommandController<InvestInBuildingCommand> {
 public:
  bool Validate(ExceptionArgs& exception) override;
  void Execute() override;

 private:
  MoneyValue price_;
};

/// Pays the collectable income out in the income currency; the first call only starts the clock.
struct CollectCityIncomeCommand : SharedCommand {
  using Controller = class CollectCityIncomeCommandController;
};

class CollectCityIncomeCommandController final
    : public SharedCommandController<CollectCityIncomeCommand> {
 public:
  void Execute() override;
};

/// Moves to the city `cityIndex` of the sorted list with nothing built. City 0 starts with a full
/// income bag.
struct GoToCityCommand : SharedCommand {
  using Controller = class GoToCityCommandCommandController;
  int32_t cityIndex = 0;
};

class GoToCityCommandCommandController final : public SharedCommandController<GoToCityCommand> {
 public:
  void Execute() override;
};

/// Ends the first visit of a city; in the first city it grants the first-time reward.
struct GlazeUponCityCommand : SharedCommand {
  using Controller = class GlazeUponCommandCommandController;
};

class GlazeUponCommandCommandController final
    : public SharedCommandController<GlazeUponCityCommand> {
 public:
  void Execute() override;
};

/// Banks the collectable income and restarts its clock; called inside every command that may
/// change the rate.
namespace SharedCityUtils {

void Interact(ISharedCommandController& controller);
/// (total price of the city's levels, total units paid in).
std::pair<int32_t, int32_t> GetCityProgress(Context& context, const struct CityEntry& city);

}  // namespace SharedCityUtils
}  // namespace zavudu
