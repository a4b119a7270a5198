#pragma once

#include "model/commands/shared_command.h"
#include "model/levels/level_args.h"
#include "model/money/money_batch.h"

namespace zavudu {

/// Pays the reward, won or lost, and counts a win.
struct CompleteLevelCommand : SharedCommand {
  using Controller = class CompleteLevelCommandController;
  zavudu::LevelArgs LevelArgs{};
  MoneyBatch Reward{};
  bool Win = false;
};

class CompleteLevelCommandController final : public SharedCommandController<CompleteLevelCommand> {
 public:
  void Execute() override;
};

/// Runs after a win has been counted.
class ICompleteLevelCommandExtension {
 public:
  virtual ~ICompleteLevelCommandExtension() = default;
  virtual void Execute(CompleteLevelCommandController& controller) = 0;
};

/// Resets the heroes at the end of a chapter.
class MarloCompleteLevelCommandExtension final : public ICompleteLevelCommandExtension {
 public:
  void Execute(CompleteLevelCommandController& controller) override;
};

/// Counts one more attempt at the chapter.
struct ContinueAfterFailCommand : SharedCommand {
  using Controller = class ContinueAfterFailCommandController;
};

class ContinueAfterFailCommandController final
    : public SharedCommandController<ContinueAfterFailCommand> {
 public:
  void Execute() override;
};

/// Goes back to the first level of the chapter, and resets the heroes.
struct LoseProgressCommand : SharedCommand {
  using Controller = class LoseProgressCommandController;
  int32_t mobId = 0;
  MoneyBatch Reward{};
};

class LoseProgressCommandController final : public SharedCommandController<LoseProgressCommand> {
 public:
  void Execute() override;
};

/// Notes the chapter whose entry is paid for, or 0 once its wave has started.
struct SetPaidChapterEntryCommand : SharedCommand {
  using Controller = class SetPaidChapterEntryCommandController;
  int32_t chapterNumber = 0;
};

class SetPaidChapterEntryCommandController final
    : public SharedCommandController<SetPaidChapterEntryCommand> {
 public:
  void Execute() override;
};

struct DebugChangeLevelCommand : SharedCommand {
  using Controller = class DebugChangeLevelCommandController;
  /// A `GameStateEnum`.
  int32_t levelType = 0;
  int32_t contractIndex = 0;
  /// May be negative.
  int32_t addLevels = 0;
};

class DebugChangeLevelCommandController final
    : public SharedCommandController<DebugChangeLevelCommand> {
 public:
  void Execute() override;
};

}  // namespace zavudu
