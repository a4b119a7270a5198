/*
 * Registers what the fighting adds to the program: the level's enemy picker, one debug method and
 * the tasks for behaviour trees.
 */
#include "gameplay/ai/register_ai.h"

#include "core/developer/debug_method.h"
#include "engine/behaviour/behaviour_catalog.h"
#include "gameplay/ai/enemy_shooting_controller.h"
#include "gameplay/ai/enemy_target_select.h"
#include "gameplay/ai/tasks/animator_speed_tasks.h"
#include "gameplay/ai/tasks/mob_tasks.h"
#include "gameplay/ai/tasks/nav_mesh_tasks.h"
#include "gameplay/ai/tasks/select_next_point.h"
#include "gameplay/ai/tasks/tween_move.h"

namespace zavudu {

void RegisterAi(TypeRegistry& registry) {
  registry.Add<ILevelContextObject, EnemyTargetSelectArtificialGeneralIntelligence>();
  // The method is listed under a PlayerFighter name, although EnemyShootingController implements
  // it.
  AddDebugMethod(registry, "PlayerFighter.ShootPlayer", &EnemyShootingController::ShootPlayer,
                 {"damage"});
}

void RegisterAiTasks(engine::BehaviourCatalog& catalog) {
  // NavMeshBaseTask is left out because it is only the shared base of the three walking tasks.
  catalog.Add<NavMeshMoveTask, NavMeshMoveWayPointTask, NavMeshPatrolTask, SelectNextPoint>();
  catalog
      .Add<SelectEnemyAction, PlayMobAnimation, SetAnimatorRunSpeed, SetAnimatorSpeed, TweenMove>();
}

}  // namespace zavudu
