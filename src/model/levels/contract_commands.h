#pragma once

#include <vector>

#include "model/commands/shared_command.h"
#include "model/money/money_batch.h"

namespace zavudu {

/// Replaces every contract slot by a fresh one.
struct GenerateContractsCommand : SharedCommand {
  using Controller = class GenerateContractsCommandController;
  /// Seeds the one generator from which the slots take their seeds.
  int32_t timestamp = 0;
};

class GenerateContractsCommandController final
    : public SharedCommandController<GenerateContractsCommand> {
 public:
  void Execute() override;
};

/// Gives some slots a new contract.
struct UpdateContractCommand : SharedCommand {
  using Controller = class UpdateContractCommandController;
  /// The generator's seed.
  int32_t timestamp = 0;
  /// Slot ids.
  std::vector<int32_t> slotsIndexes{};
  /// The player's own refresh: of one slot, limited in number, and paid for.
  bool manual = false;
};

class UpdateContractCommandController final
    : public SharedCommandController<UpdateContractCommand> {
 public:
  bool Validate(ExceptionArgs& exception) override;
  void Execute() override;

 private:
  MoneyBatch price_;
};

}  // namespace zavudu
