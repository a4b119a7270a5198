#pragma once

#include "model/commands/shared_command.h"
#include "model/store/shared_model_manager.h"

namespace zavudu {

struct PlayerEnergySettingsEntry;

/// Seconds per restored unit at `unitsPerHour`: 6 an hour gives 600, 7 an hour 514.
int32_t EnergyInterval(float unitsPerHour);

/// Restores by time (`gain`), or spends one unit, also one above the maximum.
struct UpdateEnergyCommand : SharedCommand {
  using Controller = class UpdateEnergyCommandController;
  bool gain = false;
};

/// Without settings it changes nothing. A restore at or above the maximum fails.
class UpdateEnergyCommandController final : public SharedCommandController<UpdateEnergyCommand> {
 public:
  void Execute() override;

 private:
  void Restore(const PlayerEnergySettingsEntry& settings);
  void Spend(const PlayerEnergySettingsEntry& settings);
};

/// Starts the restore clock and grants the maximum to a user who never had energy.
class PlayerEnergyCreateUserController final : public ISharedLogicCreateUserController {
 public:
  void Create(Context& context, ISharedModelManager& modelManager) override;
};

}  // namespace zavudu
