/*
 * Drives the animator on the same object from three editable lists: triggers to set, floats to
 * write every frame and states to play. OnStart finds the animator, and until then OnUpdate leaves
 * every pending setOnce in place.
 */
#include "animation/components/runtime_animator_trigger.h"

#include "engine/scene/scene_object.h"

namespace zavudu {

void RuntimeAnimatorTriggerEntry::Fields(engine::FieldList& fields) {
  fields.Add("name", name);
  fields.Add("set", set);
  fields.Add("setOnce", setOnce);
}

void RuntimeAnimatorFloatEntry::Fields(engine::FieldList& fields) {
  fields.Add("name", name);
  fields.Add("value", value);
}

void RuntimeAnimatorTrigger::Fields(engine::FieldList& fields) {
  fields.Add("triggers", triggers);
  fields.Add("floats", floats);
  fields.Add("states", states);
}

void RuntimeAnimatorTrigger::OnStart() { animator_ = Object().GetComponent<engine::Animator>(); }

void RuntimeAnimatorTrigger::OnUpdate() {
  if (!animator_) return;
  for (RuntimeAnimatorTriggerEntry& entry : triggers) {
    // The exchange comes first so that setOnce is cleared even while `set` is on. The other way
    // round, || would skip it and the trigger would fire once more after `set` is turned off.
    if (std::exchange(entry.setOnce, false) || entry.set) animator_->SetTrigger(entry.name);
  }
  for (const RuntimeAnimatorFloatEntry& entry : floats) {
    if (!entry.name.empty()) animator_->SetFloat(entry.name, entry.value);
  }
  for (RuntimeAnimatorTriggerEntry& entry : states) {
    // Only setOnce counts for states; `set` is not read here.
    if (std::exchange(entry.setOnce, false)) animator_->Play(entry.name);
  }
}

}  // namespace zavudu
