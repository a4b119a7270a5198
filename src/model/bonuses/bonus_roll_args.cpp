/*
 * Reads the clock whose time seeds a roll when the args carry no seed.
 */
#include "model/bonuses/bonus_roll_args.h"

#include "core/time/time_manager.h"

namespace zavudu {

int32_t BonusRollArgs::GetTimestamp() const {
  const Ref<ITimeManager> time = context ? context->TryGetSharedObject<ITimeManager>() : nullptr;
  return time ? time->CurrentTimestamp() : 1;
}

}  // namespace zavudu
