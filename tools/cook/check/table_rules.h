#pragma once

#include "cook/package/cooker.h"

namespace zavudu::cook {

/// Names rows that the game would read without complaint and get wrong: an effect or placed sprite
/// without a scale, a settings table without its row 1, an "item" bonus element type that groups
/// what it gives, a size stat whose default is not 1, and an energy restore speed out of range.
void CheckRows(CookedData& data);

}  // namespace zavudu::cook
