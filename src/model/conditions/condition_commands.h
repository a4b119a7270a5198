#pragma once

#include <string>
#include <vector>

#include "model/commands/shared_command.h"

namespace zavudu {

/// Marks conditional objects as watched. Their relative conditions count from now, also when they
/// were active already. One id without a row refuses them all.
struct ActivateConditionalObjectCommand : SharedCommand {
  using Controller = class ActivateConditionalObjectCommandController;
  std::vector<int32_t> ids{};
};

class ActivateConditionalObjectCommandController final
    : public SharedCommandController<ActivateConditionalObjectCommand> {
 public:
  bool Validate(ExceptionArgs& exception) override;
  void Execute() override;
};

/// Leaves the counters alone. One id that is not active refuses them all.
struct DeactivateConditionalObjectCommand : SharedCommand {
  using Controller = class DeactivateConditionalObjectCommandController;
  std::vector<int32_t> ids{};
};

class DeactivateConditionalObjectCommandController final
    : public SharedCommandController<DeactivateConditionalObjectCommand> {
 public:
  bool Validate(ExceptionArgs& exception) override;
  void Execute() override;
};

/// The news of one counter.
struct ConditionStatus {
  std::string ToString() const;

  /// The object that it is about; 0 for none.
  int32_t EntryId = 0;
  /// Drops the counter.
  bool Remove = false;
  int64_t Status = 0;
  int32_t TypeId = 0;
};

struct SetConditionStatusCommand : SharedCommand {
  using Controller = class SetConditionStatusCommandController;
  std::vector<ConditionStatus> statuses{};
};

class SetConditionStatusCommandController final
    : public SharedCommandController<SetConditionStatusCommand> {
 public:
  void Execute() override;
};

}  // namespace zavudu
