#pragma once

#include "cook/package/cooker.h"

namespace zavudu::cook {

/// Loads every asset and document, and tests what the rows say of them, adding to `data.problems`.
/// Needs a running engine that has the resources of `data` and knows the game's components.
void Check(CookedData& data);

}  // namespace zavudu::cook
