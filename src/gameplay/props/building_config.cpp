/*
 * Shows a building at its current level: `UpdateView` gives each entry of `levels` its own index,
 * and the entry switches its objects by comparing that index with the level. Buildings also sort
 * among themselves by order and name.
 */
#include "gameplay/props/building_config.h"

#include "engine/animator/animator.h"
#include "engine/scene/scene_object.h"
#include "gameplay/mobs/mob_config.h"

namespace zavudu {
namespace {

/// Acts only when the object's state really changes.
void Toggle(const Ref<engine::SceneObject>& object, bool active) {
  if (!object || object->ActiveSelf() == active) return;
  object->SetActive(active);
  // The animation plays only on appearing, and not for an object that was already active.
  if (!active || !BuildingLevelConfig::enableAnimation) return;
  if (engine::Animator* animator = object->GetComponentInChildren<engine::Animator>())
    animator->Play("build");
}

}  // namespace

void BuildingLevelConfig::Fields(engine::FieldList& fields) {
  fields.Add("objects", objects);
  fields.Add("current", current);
}

void BuildingLevelConfig::Apply(int32_t index, int32_t level) const {
  // At level 2 the `objects` of entries 0, 1 and 2 are shown together, but only entry 2 shows its
  // `current` ones.
  for (const Ref<engine::SceneObject>& object : objects) Toggle(object, level >= index);
  for (const Ref<engine::SceneObject>& object : current) Toggle(object, level == index);
}

void BuildingConfig::Fields(engine::FieldList& fields) {
  fields.Add("order", order);
  fields.Add("level", level);
  fields.Add("activator", activator);
  fields.Add("levels", levels);
}

void BuildingConfig::UpdateView() const {
  for (size_t index = 0; index < levels.size(); ++index)
    levels[index].Apply(static_cast<int32_t>(index), level);
}

int BuildingConfig::CompareTo(const BuildingConfig& other) const {
  if (order != other.order) return order < other.order ? -1 : 1;
  // Equal orders fall back to the object's name, so the sequence does not depend on how the
  // buildings were listed.
  return Object().Name().compare(other.Object().Name());
}

}  // namespace zavudu
