#pragma once

#include "cook/package/cooker.h"

namespace zavudu::cook {

/// Warns of each table of the game's registry that the content leaves without a row, by its key:
/// the code that reads such a table has nothing to do. A table that stays empty by design is named
/// with the reason. Warnings only: they do not fail the check.
void CheckEmptyTables(CookedData& data);

}  // namespace zavudu::cook
