#pragma once

#include <cstdint>

namespace zavudu {

struct DebugMethodArguments;

/// The developer console's money methods.
namespace MoneyDebug {

/// Gives `amount` of the currency `type` (takes it when negative), for the reason "debug".
void AddMoney(int32_t type, int32_t amount);
/// Offers every currency of the content as "title (tech title, id)".
void AddMoneyArgs(DebugMethodArguments& arguments);

}  // namespace MoneyDebug
}  // namespace zavudu
