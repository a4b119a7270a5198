#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "gameplay/mobs/mob_spawn_data.h"

namespace zavudu {

/// Says which mob a map point spawns, when, and how it patrols.
class MobConfig final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override;
  void OnFieldsChanged() override { data_.reset(); }

  /// Built on first request and kept; the loader adds the hash and the spawn point.
  MobSpawnData& Data();

  int32_t mobId = 0;
  int32_t behaviourId = 0;
  int32_t lootId = 0;
  float spawnDelay = 0;
  std::vector<Ref<engine::SceneObject>> idlePatrol;
  std::vector<Ref<engine::SceneObject>> battlePatrol;
  Ref<engine::SceneObject> parentObject;
  bool hasShadow = true;
  int32_t wave = 0;
  MobSide side = MobSide::Neutral;
  std::string name;

 private:
  std::optional<MobSpawnData> data_;
};

}  // namespace zavudu
