/*
 * Sorts the level's mobs into teams and picks whom each of them fights. Once the player exists,
 * AssignTeams puts the mobs with a fighter into a team for their side, then gives those still
 * without an enemy one from the other team. PickEnemy gathers candidates in targets_ over several
 * passes, and PickByDistance draws one with weights that favour the near ones. The fields
 * position_, min_, max_ and targets_ are scratch state of a single pick, so picks must not
 * overlap.
 */
#include "gameplay/ai/enemy_target_select.h"

#include <limits>

#include "core/context/context.h"
#include "engine/loop/random.h"
#include "gameplay/ai/ai_controller.h"
#include "gameplay/ai/fighter.h"
#include "gameplay/ai/fighters_team.h"
#include "gameplay/mobs/mob_controller.h"
#include "gameplay/mobs/mob_hierarchy.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/player_mob_controller.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/states/level_events.h"
#include "tables/levels/chapter_tables.h"

namespace zavudu {
namespace {

// Null when the mob has no view, the view has no MobHierarchy or the hierarchy has no AI.
AiController* AiOf(const MobController& mob) {
  engine::SceneObject* view = mob.Instance();
  const MobHierarchy* hierarchy = view ? view->GetComponent<MobHierarchy>() : nullptr;
  return hierarchy ? hierarchy->ai.Get() : nullptr;
}

}  // namespace

void EnemyTargetSelectArtificialGeneralIntelligence::Initialize() {
  mobsManager_ = GetSharedObject<MobsManager>();
  // The teams need the player's fighter, so without a player yet the work waits for
  // PlayerLoadedEvent.
  if (mobsManager_->Player()) {
    AssignTeams();
  } else {
    AddDisposable(context->events.Subscribe<PlayerLoadedEvent>(
        this, &EnemyTargetSelectArtificialGeneralIntelligence::AssignTeams));
  }
}

void EnemyTargetSelectArtificialGeneralIntelligence::AssignTeams() {
  teams_.clear();
  // All mobs join before anyone picks; otherwise the first mobs would choose from teams that are
  // still incomplete.
  for (const auto& mob : mobsManager_->EnemyMobs())
    if (mob->fighter) JoinTeam(*mob);
  if (teams_.size() < 2) return;
  for (const auto& mob : mobsManager_->EnemyMobs())
    if (mob->fighter && !mob->fighter->Enemy) AssignEnemy(*mob);
}

void EnemyTargetSelectArtificialGeneralIntelligence::JoinTeam(MobController& mob) {
  PlayerMobController* player = mobsManager_->Player();
  const MobSide side = mob.Side();
  if (side == MobSide::Neutral) {
    // Neutral mobs join no team and face the player directly. Without a player fighter their enemy
    // is null.
    mob.fighter->Enemy = player && player->fighter ? player->fighter.get() : nullptr;
    return;
  }
  Ref<FightersTeam>& team = teams_[side];
  if (!team) team = StartTeam(side);
  team->mobs.emplace_back(mob.fighter.get());
  mob.fighter->team = team;
}

Ref<FightersTeam> EnemyTargetSelectArtificialGeneralIntelligence::StartTeam(MobSide side) {
  // AddDisposable takes ownership of the team; teams_ and the fighters hold only references to it.
  const Ref<FightersTeam> team = AddDisposable(std::make_unique<FightersTeam>());
  team->side = side;
  const RowRef<LevelSceneEntry> scene = GetSharedObject<LevelSceneController>()->SceneEntry();
  if (scene)
    team->safeDuration =
        side == MobSide::Player ? scene->SafeTimePlayerTeam : scene->SafeTimeEnemyTeam;
  team->Init(context);
  PlayerMobController* player = mobsManager_->Player();
  // The player's fighter goes into the list ahead of the mobs, so the other side can pick it like
  // any other target.
  if (side == MobSide::Player && player && player->fighter)
    team->mobs.emplace_back(player->fighter.get());
  return team;
}

// The tree and the fighter are set together so that both name the same enemy. When nothing was
// picked, both are cleared.
void EnemyTargetSelectArtificialGeneralIntelligence::AssignEnemy(MobController& mob) {
  MobController* picked = PickEnemy(mob);
  if (AiController* ai = AiOf(mob)) ai->AssignEnemy(picked ? picked->Instance() : nullptr);
  if (mob.fighter) mob.fighter->Enemy = picked && picked->fighter ? picked->fighter.get() : nullptr;
}

FightersTeam* EnemyTargetSelectArtificialGeneralIntelligence::GetOtherTeam(
    const MobController& mob) const {
  const MobSide other = mob.Side() == MobSide::Player ? MobSide::Enemy : MobSide::Player;
  if (const auto found = teams_.find(other); found != teams_.end() && found->second)
    return found->second.Get();
  if (mob.Side() != MobSide::Enemy) return nullptr;
  // Without Player-side mobs the enemies still face the player, whose fighter keeps its own team.
  PlayerMobController* player = mobsManager_->Player();
  return player && player->fighter ? player->fighter->team.Get() : nullptr;
}

MobController* EnemyTargetSelectArtificialGeneralIntelligence::PickEnemy(MobController& mob) {
  if (mob.Side() == MobSide::Neutral) return mobsManager_->Player();
  if (mob.IsDead() || !mob.fighter) return nullptr;
  // Without an opposing team there is nobody to pick, and the mob ends up with no enemy.
  FightersTeam* other = GetOtherTeam(mob);
  if (!other) return nullptr;
  position_ = mob.fighter->GetPosition();
  // The limits start at opposite extremes, so the first candidate sets both.
  max_ = -std::numeric_limits<float>::max();
  min_ = std::numeric_limits<float>::max();
  // Drawn once for the whole pick, so the passes agree on it.
  const bool aggro = engine::Random().Value() < mob.fighter->heroAggroProb;
  // Later passes are fallbacks, tried only while no candidate has been found. Each one looks
  // either at bosses or at other mobs, and aggro swaps the two: with startWithBoss false, aggro
  // selects the bosses, and with it true, the others.
  for (const PickArgs& pass : kPasses) {
    if (!targets_.empty()) break;
    for (const Ref<Fighter>& fighter : other->mobs)
      if (fighter) AddTarget(*fighter, aggro != pass.startWithBoss, pass.skipIfInCover);
  }
  if (targets_.empty()) return nullptr;
  MobController* picked = PickByDistance();
  // Must be emptied before the next pick, whose loop would otherwise stop at once and reuse old
  // candidates. The picked pointer refers to the mob itself, not to an entry of the list.
  targets_.clear();
  return picked;
}

void EnemyTargetSelectArtificialGeneralIntelligence::AddTarget(Fighter& other, bool boss,
                                                               bool skipIfInCover) {
  // The boss flag must match exactly, so a pass for bosses rejects ordinary mobs and the reverse.
  if (other.Mob().IsDead() || other.Mob().Boss() != boss) return;
  if (skipIfInCover && other.InCover()) return;
  const float distance = glm::distance(position_, other.GetPosition());
  PotentialTarget& target = targets_.emplace_back();
  target.fighter = other;
  target.distance = distance;
  max_ = std::max(max_, distance);
  min_ = std::min(min_, distance);
}

MobController* EnemyTargetSelectArtificialGeneralIntelligence::PickByDistance() {
  // A single candidate needs no weights and no random draw.
  if (targets_.size() == 1) return &targets_.front().fighter->Mob();
  // This mirrors the distances within their own range: 2, 5 and 10 become the weights 10, 7 and 2.
  // Adding the minimum keeps the farthest candidate's weight above zero unless the nearest is at
  // distance 0.
  for (PotentialTarget& target : targets_)
    target.weight = ReliableFloat(max_ - target.distance + min_);
  const int32_t index =
      WeightRandomUtility::GetRandomIndex(targets_, ReliableFloat(engine::Random().Value()));
  return &targets_.at(static_cast<size_t>(index)).fighter->Mob();
}

}  // namespace zavudu
