/*
 * Links the developer console to the player's money: one function lists the currencies to choose
 * from, the other sends the choice on as an `AddMoneyCommand` rather than touching the model
 * itself.
 */
#include "model/money/money_debug.h"

#include <stdexcept>

#include "content/store/content.h"
#include "core/context/context.h"
#include "core/developer/debug_method.h"
#include "foundation/text/format.h"
#include "model/commands/shared_commands_manager.h"
#include "model/money/money_commands.h"
#include "tables/economy/money_tables.h"

namespace zavudu::MoneyDebug {

void AddMoney(int32_t type, int32_t amount) {
  // Both a missing root context and a missing commands manager end in the exception below.
  Ref<ISharedCommandsManager> commands =
      Context::root ? Context::root->TryFindServiceDebug<ISharedCommandsManager>() : nullptr;
  if (!commands) throw std::runtime_error("No player model is loaded");
  commands->Add(AddMoneyCommand{.Id = type, .Value = amount, .Source = "debug"});
}

void AddMoneyArgs(DebugMethodArguments& arguments) {
  const std::shared_ptr<Content> content =
      arguments.context ? arguments.context->FindContent() : nullptr;
  // Without content or currencies no argument is added at all, not an empty list.
  if (!content || content->GetMap<MoneyEntry>().empty()) return;
  DebugMethodArgument& argument = arguments.AddArgument(ParameterValueType::Custom);
  for (const RowRef<MoneyEntry>& money : content->GetMap<MoneyEntry>()) {
    // The text is for reading; the value beside it is the id that `AddMoney` takes as `type`.
    argument.AddValue(Format("{0} ({1}, {2})", money->Title(), money->GetTechTitle(), money->Id),
                      money->Id);
  }
}

}  // namespace zavudu::MoneyDebug
