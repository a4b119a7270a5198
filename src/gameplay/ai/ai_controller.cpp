/*
 * Passes a mob's state to its behaviour tree through named variables and reads a few of the tree's
 * own variables back. The constructor adds the tree component, leaves it disabled and fills in the
 * stats and the view; SetEnabled starts it later. Stat names are translated through
 * nameConversion_, so its entries must exist before the stats are written. The Assign methods
 * write variables at any time after that, and the getters fall back to false or 0 when the tree or
 * the variable is missing.
 */
#include "gameplay/ai/ai_controller.h"

#include "content/store/content.h"
#include "core/context/context.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/stats/stat_model.h"
#include "gameplay/stats/stats_holder.h"
#include "tables/battle/stat_tables.h"
#include "tables/ids/stat_ids.h"

namespace zavudu {

AiController::AiController(MobController& mob, engine::Asset<engine::BehaviourTreeAsset> asset)
    : controller_(mob) {
  // These names have to be registered before SetStatVariables below looks them up.
  AddKey(GameStats::Ammo, "magazineSize");
  AddKey(GameStats::RunSpeed, "runSpeed");
  engine::SceneObject* view = mob.Instance();
  if (!asset || !view) return;
  engine::BehaviourTree& tree = view->AddComponent<engine::BehaviourTree>();
  tree.SetEnabled(false);
  tree.SetTree(std::move(asset));
  // SetStatVariables uses tree_ without a check, so it must be set first.
  tree_ = tree;
  SetStatVariables();
  tree.SetVariable("animator", Ref<engine::SceneObject>(view));
  tree.SetVariable("myPosition", view->Position());
  tree.SetVariable("root", Ref<engine::SceneObject>(view));
}

void AiController::AddKey(int32_t statId, std::string name) {
  const std::shared_ptr<Content> content = controller_.GetContext()->FindContent();
  const RowRef<GameStatsEntry> row = content ? content->TryGet<GameStatsEntry>(statId) : nullptr;
  // Without content or a row there is no entry, and the stat then keeps its default name.
  if (row) nameConversion_[row->TechTitle] = std::move(name);
}

void AiController::SetStatVariables() {
  if (!controller_.StatsHolder) return;
  const std::shared_ptr<Content> content = controller_.GetContext()->FindContent();
  for (const auto& [id, stat] : controller_.StatsHolder->Stats) {
    const RowRef<GameStatsEntry> row = content ? content->TryGet<GameStatsEntry>(id) : nullptr;
    // A stat without a row goes by its id in digits.
    std::string name = row ? row->TechTitle : std::to_string(id);
    if (const auto found = nameConversion_.find(name); found != nameConversion_.end())
      name = found->second;
    // Only variables that the tree already has are written; stats it does not know are passed
    // over.
    if (tree_->GetVariable<float>(name).IsBound()) tree_->SetVariable(name, stat->Value());
  }
}

// The restart settings are applied on disabling too, but only enabling starts the tree. The
// navigation agent is switched even for a mob without a tree.
void AiController::SetEnabled(bool enable) {
  if (tree_) {
    tree_->SetEnabled(enable);
    tree_->SetRestartWhenComplete(true);
    tree_->SetResetValuesOnRestart(true);
    if (enable) tree_->Start();
  }
  if (engine::SceneObject* view = controller_.Instance()) {
    if (auto* agent = view->GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(enable);
  }
}

bool AiController::GetSafeCover() {
  if (!tree_) return false;
  const engine::SharedBool safe = tree_->GetVariable<bool>("isSafe");
  return safe.IsBound() && safe.Value();
}

bool AiController::IsLeaving() {
  if (!tree_) return false;
  const engine::SharedBool leaving = tree_->GetVariable<bool>("leaving");
  return leaving.IsBound() && leaving.Value();
}

float AiController::SetsOffIn() {
  if (!tree_) return 0;
  const engine::SharedFloat left = tree_->GetVariable<float>("setsOffIn");
  return left.IsBound() ? left.Value() : 0;
}

void AiController::AssignCover(std::optional<engine::Vec3> point) {
  // No point means no change: cover assigned earlier stays in force.
  if (!point || !tree_) return;
  tree_->SetVariable("hasCover", true);
  tree_->SetVariable("coverPosition", *point);
}

void AiController::AssignIdlePatrol(const std::optional<std::vector<engine::Vec3>>& points) {
  if (points && tree_) tree_->SetVariable("idlePatrol", *points);
}

void AiController::AssignBattlePatrol(const std::optional<std::vector<engine::Vec3>>& points) {
  if (points && tree_) tree_->SetVariable("battlePatrol", *points);
}

void AiController::AssignPanic(bool panic) {
  if (tree_) tree_->SetVariable("panic", panic);
}

void AiController::AssignEnemy(engine::SceneObject* enemy) {
  // A null enemy is written as well, unlike a missing point or patrol, which is skipped.
  if (tree_) tree_->SetVariable("enemy", Ref<engine::SceneObject>(enemy));
}

}  // namespace zavudu
