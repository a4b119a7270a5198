#pragma once

#include "cook/package/cooker.h"

namespace zavudu::cook {

/// Names each row that the game's code plays or opens by a fixed id (its music, sound groups and
/// notifications) and that the content lacks. Such a row is silently never heard or sent.
void CheckFixedIds(CookedData& data);

}  // namespace zavudu::cook
