#pragma once

#include <memory>

#include "model/levels/level_args.h"

namespace zavudu {

class Context;
class ISharedCommandController;

/// Keeps the progress of one kind of level. It is registered under that kind's number.
class SharedLevelsProvider {
 public:
  /// Null for a kind that has no progress.
  static std::unique_ptr<SharedLevelsProvider> GetProvider(const Context& context,
                                                           GameStateEnum gameStateType);

  virtual ~SharedLevelsProvider();
  /// `levels` may be negative.
  virtual void AddProgress(ISharedCommandController& controller, const LevelArgs& levelArgs,
                           int32_t levels) = 0;
};

class CampaignSharedLevelsProvider final : public SharedLevelsProvider {
 public:
  void AddProgress(ISharedCommandController& controller, const LevelArgs& levelArgs,
                   int32_t levels) override;
};

/// Works on the slot `contractIndex`, and reports when the player has no such slot.
class ContractSharedLevelsProvider final : public SharedLevelsProvider {
 public:
  void AddProgress(ISharedCommandController& controller, const LevelArgs& levelArgs,
                   int32_t levels) override;
};

}  // namespace zavudu
