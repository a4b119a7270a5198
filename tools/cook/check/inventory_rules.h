#pragma once

#include "cook/package/cooker.h"

namespace zavudu::cook {

/// Names armory rows that the game would show wrong: an inventory row whose bonus does not yield
/// exactly one item, a weapon tab without a default item, which leaves a new player unarmed in
/// the levels of that weapon, and a weapon trial whose bonus no armory row sells, which is then
/// never offered.
void CheckInventory(CookedData& data);

}  // namespace zavudu::cook
