#pragma once

#include "cook/package/cooker.h"

namespace zavudu::cook {

/// Names what the heroes of the chapters' sets would show or sell wrong: a hero without a portrait
/// or a face, and an upgrade path that gives a level away or charges other than it shows. Each step
/// is the price of reaching its level, in the step's money or the shared settings' upgrade money:
/// the step of level 1 unlocks the hero, and only the default hero may unlock for nothing. The
/// screens show the next step's price and the upgrade spends that of the level reached, so the
/// steps go up one level at a time.
void CheckHeroes(CookedData& data);

}  // namespace zavudu::cook
