#pragma once

#include <string>

#include "model/commands/shared_command.h"
#include "tables/row_types.h"

namespace zavudu {

/// The developers' way to give money, or with a negative `Value` to take it.
struct AddMoneyCommand : SharedCommand {
  using Controller = class AddMoneyCommandController;
  /// The currency.
  int32_t Id = 0;
  int32_t Value = 0;
  std::string Source{};
};

class AddMoneyCommandController final : public SharedCommandController<AddMoneyCommand> {
 public:
  void Execute() override;
};

/// Spends one ad ticket; refused without one.
struct SpendTicketCommand : SharedCommand {
  using Controller = class SpendTicketCommandController;
};

class SpendTicketCommandController final : public SharedCommandController<SpendTicketCommand> {
 public:
  bool Validate(ExceptionArgs& exception) override;
  void Execute() override;

 private:
  RowRef<CommonAdsSettingsEntry> adsSettings_;
};

/// Gives every currency of the content an entry.
class MoneyCreateUserController final : public ISharedLogicCreateUserController {
 public:
  void Create(Context& context, ISharedModelManager& modelManager) override;
};

}  // namespace zavudu
