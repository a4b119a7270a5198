/*
 * Cycles a single object between shown and hidden; the template itself is used, not a copy. A
 * timer runs while it is hidden, its end puts the object at the spawner and switches it on, and
 * the catcher's signal hides it and starts the timer again.
 */
#include "gameplay/props/looped_spawner.h"

#include "engine/loop/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"
#include "gameplay/props/trigger_area.h"

namespace zavudu {

void LoopedSpawner::Fields(engine::FieldList& fields) {
  // The field's name differs from the member's because template is a reserved word in C++.
  fields.Add("template", templateObject);
  fields.Add("startDelay", startDelay);
  fields.Add("interval", interval);
  fields.Add("catcher", catcher);
}

void LoopedSpawner::OnStart() {
  if (!templateObject) return SetEnabled(false);
  templateObject->SetActive(false);
  delayTimer_ = startDelay;
  // The template was switched off just above, so inactive objects have to be included for its
  // colliders to be found.
  for (const engine::Collider* collider :
       templateObject->GetComponentsInChildren<engine::Collider>(engine::Inactive::Include))
    templateColliders_.insert(collider);
  if (catcher) catcher->OnObjectEnter.Add(this, &LoopedSpawner::HandleCaught);
}

void LoopedSpawner::OnDestroy() {
  if (catcher) catcher->OnObjectEnter.RemoveOwnedBy(*this);
}

void LoopedSpawner::OnUpdate() {
  // The timer stands still while the object is shown.
  if (!templateObject || templateObject->ActiveSelf()) return;
  delayTimer_ -= engine::time::Delta();
  if (delayTimer_ <= 0) Spawn();
}

void LoopedSpawner::Spawn() {
  engine::SceneObject& spawned = *templateObject;
  spawned.SetPositionAndRotation(Object().Position(), Object().Rotation());
  if (engine::Rigidbody* body = spawned.GetComponent<engine::Rigidbody>()) {
    // The same body is used each time, so the speed and spin of its last run are cleared before it
    // appears again.
    body->SetVelocity(engine::Vec3(0));
    body->SetAngularVelocity(engine::Vec3(0));
  }
  spawned.SetActive(true);
}

void LoopedSpawner::HandleCaught(engine::Collider& collider) {
  if (!templateColliders_.contains(&collider) || !templateObject) return;
  templateObject->SetActive(false);
  delayTimer_ = interval;
}

}  // namespace zavudu
