/*
 * Lets a behaviour tree act on the mob it belongs to. The tree knows only its scene object, so
 * MobOfTree goes from there through the view's context to the mobs manager, and SelectEnemyAction
 * hands the mob it finds to the enemy picker. PlayMobAnimation needs just the view and skips that
 * lookup.
 */
#include "gameplay/ai/tasks/mob_tasks.h"

#include "animation/views/mob_view_controller.h"
#include "core/context/context.h"
#include "engine/scene/scene_object.h"
#include "gameplay/ai/enemy_target_select.h"
#include "gameplay/ai/fighter.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mob_hierarchy.h"
#include "gameplay/mobs/mobs_manager.h"

namespace zavudu {

MobController* MobOfTree(const engine::SceneObject& object) {
  const MobHierarchy* hierarchy = object.GetComponent<MobHierarchy>();
  if (!hierarchy || !hierarchy->view || !hierarchy->view->context) return nullptr;
  const Ref<MobsManager> mobs = hierarchy->view->context->TryGetSharedObject<MobsManager>();
  return mobs ? mobs->TryGetMobByInstance(&object) : nullptr;
}

engine::TaskStatus SelectEnemyAction::OnUpdate() {
  MobController* mob = MobOfTree(Object());
  if (!mob) return engine::TaskStatus::Failure;
  const auto selector =
      mob->GetContext()->GetSharedObject<EnemyTargetSelectArtificialGeneralIntelligence>();
  selector->AssignEnemy(*mob);
  // AssignEnemy returns nothing, so the result is read from the fighter; a mob without a fighter
  // fails here.
  return engine::SuccessIf(mob->fighter && mob->fighter->Enemy);
}

void PlayMobAnimation::Fields(engine::FieldList& fields) { fields.Add("state", state_); }

engine::TaskStatus PlayMobAnimation::OnUpdate() {
  const MobHierarchy* hierarchy = Object().GetComponent<MobHierarchy>();
  if (!hierarchy || !hierarchy->view) return engine::TaskStatus::Failure;
  hierarchy->view->Play(state_.Value());
  // Success means that the state was requested, not that it has ended.
  return engine::TaskStatus::Success;
}

}  // namespace zavudu
