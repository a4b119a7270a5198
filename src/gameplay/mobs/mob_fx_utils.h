#pragma once

#include <functional>
#include <string_view>

#include "content/rows/row_ref.h"
#include "foundation/collections/ordered_map.h"
#include "tables/row_types.h"

namespace zavudu {

/// Which effects a mob plays at a moment.
namespace MobFxUtils {

/// Hands `play` every effect of that moment: first those linked to the mob's row, then those of
/// each item in slot order. Effects marked to be skipped by the developer switch are left out.
void HandleEffects(std::string_view moment, const RowRef<ZavuduMobsEntry>& mob,
                   const OrderedMap<int32_t, RowRef<ItemEntry>>& items,
                   const std::function<void(const EffectsEntry&)>& play);

}  // namespace MobFxUtils

}  // namespace zavudu
