#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership.h"
#include "engine/scene/scene_object.h"

namespace zavudu {

/// Scene files store these values.
enum class MobSide : int32_t { Neutral = 0, Player = 1, Enemy = 2 };
constexpr const char* EnumNames(MobSide) { return "Neutral Player Enemy"; }

/// The spawn record of one mob placement.
struct MobSpawnData {
  /// A zavudu_mobs row; 0 means the controller's `DefaultEntryId`.
  int32_t mobId = 0;
  /// A mob_behavior row; above 0 the view loads that tree.
  int32_t behaviourId = 0;
  /// Carried, not read.
  int32_t lootId = 0;
  /// Seconds from the start of the mob's wave to its appearance.
  float spawnDelay = 0;
  std::vector<Ref<engine::SceneObject>> idlePatrol;
  std::vector<Ref<engine::SceneObject>> battlePatrol;
  /// Optional parent of the mob's instance.
  Ref<engine::SceneObject> parentObject;
  /// The mob's random seed.
  int32_t hash = 0;
  int32_t wave = 0;
  /// Where the mob appears, with its rotation.
  Ref<engine::SceneObject> spawnPoint;
  /// A mob for a portrait or preview: no AI, navigation or physics.
  bool utility = false;
  bool hasShadow = true;
  MobSide side = MobSide::Neutral;
  /// Shown on the mob's health bar.
  std::string name;

  bool SpawnAtStart() const { return wave <= 0 && spawnDelay <= 0; }
};

}  // namespace zavudu
