/*
 * Finds the effects that belong to a moment and hands each to the caller's function, first those
 * of the mob's row, then those of its items in map order. An effect linked more than once is
 * played once per link.
 */
#include "gameplay/mobs/mob_fx_utils.h"

#include "tables/battle/effect_tables.h"
#include "tables/battle/mob_tables.h"
#include "tables/economy/item_tables.h"

namespace zavudu::MobFxUtils {

namespace {

// An effect without a moment row never plays, and the title has to match exactly.
bool Plays(const RowRef<EffectsEntry>& effect, std::string_view moment) {
  if (!effect || effect->debugSkip) return false;
  const auto row = effect->Moment.Entry();
  return row && row->TechTitle == moment;
}

}  // namespace

void HandleEffects(std::string_view moment, const RowRef<ZavuduMobsEntry>& mob,
                   const OrderedMap<int32_t, RowRef<ItemEntry>>& items,
                   const std::function<void(const EffectsEntry&)>& play) {
  if (mob)
    for (const RowRef<ZavuduMobEffectsEntry>& link : mob->Effects)
      if (const auto effect = link ? link->Effect.Entry() : nullptr; Plays(effect, moment))
        play(*effect);
  for (const auto& [slot, item] : items) {
    if (!item) continue;
    for (const RowRef<EffectsEntry>& effect : item->Fx)
      if (Plays(effect, moment)) play(*effect);
  }
}

}  // namespace zavudu::MobFxUtils
