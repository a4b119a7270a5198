#pragma once

namespace zavudu {

class Context;
struct ContractData;

/// What a tap on a contract card's take, continue or find button does. A finished contract does
/// nothing. One whose required item is still missing opens the inventory on that item, and is not
/// started. The contract whose level is already being played, and has not been refreshed since,
/// just closes the menu; any other is started on its slot.
void TakeContract(Context& context, ContractData& contract);

}  // namespace zavudu
