/*
 * Puts the prefix directly before the number, with nothing between them.
 */
#include "model/bonuses/item_view_data.h"

#include "foundation/text/format.h"

namespace zavudu {

std::string ItemViewData::countString() const { return Format("{0}{1}", prefix, count); }

}  // namespace zavudu
