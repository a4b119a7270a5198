#pragma once

#include "tables/row_types.h"

namespace zavudu {

class Context;
struct ZavuduBuildingSettingsEntry;

/// The city builder's settings row (id 1); none without content or row.
RowRef<ZavuduBuildingSettingsEntry> CitySettings(const Context& context);

}  // namespace zavudu
