#pragma once

#include "model/commands/shared_command.h"

namespace zavudu {

/// Gives the player every mob of the hero type that he lacks.
struct AddMissingHeroesCommand : SharedCommand {
  using Controller = class AddMissingHeroesCommandController;
};

class AddMissingHeroesCommandController final
    : public SharedCommandController<AddMissingHeroesCommand> {
 public:
  void Execute() override;
};

/// Heals a hero fully, and counts the restore.
struct RestoreHeroCommand : SharedCommand {
  using Controller = class RestoreHeroCommandController;
  int32_t mobId = 0;
};

class RestoreHeroCommandController final : public SharedCommandController<RestoreHeroCommand> {
 public:
  void Execute() override;
};

/// The hero need not be owned.
struct SelectHeroCommand : SharedCommand {
  using Controller = class SelectHeroCommandController;
  int32_t mobId = 0;
};

class SelectHeroCommandController final : public SharedCommandController<SelectHeroCommand> {
 public:
  void Execute() override;
};

struct SetMobHealthCommand : SharedCommand {
  using Controller = class SetMobHealthCommandController;
  int32_t mobId = 0;
  /// From 0, fallen, to 1.
  float healthProgress = 0;
};

class SetMobHealthCommandController final : public SharedCommandController<SetMobHealthCommand> {
 public:
  void Execute() override;
};

/// Raises a hero by one level, or buys him. The submitter checks the money.
struct UpgradeHeroCommand : SharedCommand {
  using Controller = class UpgradeHeroCommandController;
  int32_t mobId = 0;
  /// Paid for by an ad.
  bool forAds = false;
};

class UpgradeHeroCommandController final : public SharedCommandController<UpgradeHeroCommand> {
 public:
  void Execute() override;
};

/// Lends the player a hero until the chapter ends; refused unless `MobsSharedUtils::CanTry`.
struct TryHeroCommand : SharedCommand {
  using Controller = class TryHeroCommandController;
  int32_t heroId = 0;
};

class TryHeroCommandController final : public SharedCommandController<TryHeroCommand> {
 public:
  bool Validate(ExceptionArgs& exception) override;
  void Execute() override;
};

}  // namespace zavudu
