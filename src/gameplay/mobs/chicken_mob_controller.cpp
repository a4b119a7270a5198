/*
 * Prepares a mob once its view has loaded and takes it out of the scene on a deadly hit.
 * `OnMobViewLoaded` keeps the AI and the root hierarchy that `OnDamage` later switches off.
 */
#include "gameplay/mobs/chicken_mob_controller.h"

#include "animation/views/mob_view_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/ai/ai_controller.h"
#include "gameplay/mobs/mob_hierarchy.h"
#include "gameplay/stats/stats_holder.h"
#include "tables/ids/stat_ids.h"

namespace zavudu {

ChickenMobController::ChickenMobController(Ref<Context> context, MobSpawnData spawnData)
    : MobController(std::move(context), std::move(spawnData)) {}

// Defined here because the header only declares `AiController`, and destroying the `unique_ptr`
// needs the full type.
ChickenMobController::~ChickenMobController() = default;

void ChickenMobController::OnMobViewLoaded() {
  engine::SceneObject& instance = *Instance();
  auto& hierarchy = instance.GetOrAddComponent<MobHierarchy>();
  hierarchy.view = ViewController.get();
  rootHierarchy_ = &hierarchy;
  // Inactive children are included, so parts switched on later carry the tag too.
  for (engine::Collider* collider :
       instance.GetComponentsInChildren<engine::Collider>(engine::Inactive::Include))
    collider->Object().SetTag("Mob");
  const float weight = StatsHolder->GetStat(GameStats::WeightMultiplier).Value();
  // Scales the mass that the body has now, so running it twice on one instance would apply the
  // weight twice: mass 2 at weight 1.5 becomes 3, then 4.5.
  for (engine::Rigidbody* body :
       instance.GetComponentsInChildren<engine::Rigidbody>(engine::Inactive::Include))
    body->SetMass(body->Mass() * weight);
  // Utility mobs get the tag and the weight but no navmesh or AI, so `ai_` stays null for them and
  // `OnDamage` has to check it.
  if (SpawnConfig.utility) return;
  ViewController->InitNavmesh();
  ai_ = std::make_unique<AiController>(*this, FindBehaviourTree(*ViewController->View()));
  hierarchy.ai = ai_.get();
  ai_->AssignIdlePatrol(ToVector(SpawnConfig.idlePatrol));
  ai_->AssignBattlePatrol(ToVector(SpawnConfig.battlePatrol));
}

void ChickenMobController::OnDamage(const DamageArgs&) {
  // Hits that leave the mob alive change nothing here.
  if (!IsDead()) return;
  if (MobView* view = ViewController->View(); view && view->Animator())
    view->Animator()->SetEnabled(false);
  if (ai_) ai_->Disable();
  if (rootHierarchy_) rootHierarchy_->Object().SetActive(false);
}

}  // namespace zavudu
