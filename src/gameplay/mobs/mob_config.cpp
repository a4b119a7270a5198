/*
 * Copies the fields set on a map point into a spawn record of the type that MobController is bound
 * to, once, at the first request.
 */
#include "gameplay/mobs/mob_config.h"

#include "engine/data/fields.h"

namespace zavudu {

void MobConfig::Fields(engine::FieldList& fields) {
  fields.Add("mobId", mobId);
  fields.Add("behaviourId", behaviourId);
  fields.Add("lootId", lootId);
  fields.Add("spawnDelay", spawnDelay);
  fields.Add("idlePatrol", idlePatrol);
  fields.Add("battlePatrol", battlePatrol);
  fields.Add("parentObject", parentObject);
  fields.Add("hasShadow", hasShadow);
  fields.Add("wave", wave);
  fields.Add("side", side);
  fields.Add("name", name);
}

MobSpawnData& MobConfig::Data() {
  // Later calls return the same record, so whatever a caller adds to it stays. A change of the
  // fields resets it, which drops those additions and invalidates references handed out before.
  if (!data_)
    data_ = MobSpawnData{.mobId = mobId,
                         .behaviourId = behaviourId,
                         .lootId = lootId,
                         .spawnDelay = spawnDelay,
                         .idlePatrol = idlePatrol,
                         .battlePatrol = battlePatrol,
                         .parentObject = parentObject,
                         .wave = wave,
                         .hasShadow = hasShadow,
                         .side = side,
                         .name = name};
  return *data_;
}

}  // namespace zavudu
