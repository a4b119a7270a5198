/*
 * Turns the scene's map points into mob controllers and waits for those that must load at once.
 * Enemy spawners become entries of `mobs`, while a player point only fills the shared
 * PlayerMobHolder. When the fork reports that its loads are done, the manager takes the whole list
 * and the task completes.
 */
#include "gameplay/mobs/load_mobs_task.h"

#include "content/store/content.h"
#include "core/errors/exc.h"
#include "core/tasks/fork_helper.h"
#include "foundation/text/format.h"
#include "gameplay/mobs/chicken_mob_controller.h"
#include "gameplay/mobs/enemy_mob_controller.h"
#include "gameplay/mobs/map_point.h"
#include "gameplay/mobs/mob_config.h"
#include "gameplay/mobs/mobs_manager.h"
#include "gameplay/mobs/mobs_utils.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/scene/level_scene_controller.h"
#include "tables/battle/mob_tables.h"
#include "tables/ids/battle_ids.h"

namespace zavudu {

void LoadMobsTask::Start() {
  mobsManager_ = GetSharedObject<MobsManager>();
  fork_ = std::make_unique<ForkHelper>(context);
  auto scene = GetSharedObject<LevelSceneController>();
  for (const Ref<MapPoint>& point : scene->MapPoints)
    if (point) CreateMob(*point, *scene, *fork_);
  // Comes after the loop, when every load that belongs to the fork has been added.
  fork_->Finalize(this, &LoadMobsTask::HandleLoaded);
}

void LoadMobsTask::CreateMob(MapPoint& point, LevelSceneController& scene, ForkHelper& fork) {
  if (point.PointType != MapPointType::Player && point.PointType != MapPointType::EnemySpawner)
    return;
  MobConfig* config = point.Object().GetComponent<MobConfig>();
  // A point without a MobConfig starts from a default record.
  MobSpawnData record = config ? config->Data() : MobSpawnData{};
  record.hash = scene.levelArgs.hash;
  record.spawnPoint = &point.Object();
  if (point.PointType == MapPointType::Player) {
    auto holder = GetSharedObject<PlayerMobHolder>();
    holder->SpawnData = std::move(record);
    holder->Scene = &scene;
    return;
  }
  const auto row = context->FindContent()->Get<ZavuduMobsEntry>(record.mobId);
  // An unknown mob is reported and skipped, and the other points still get theirs.
  if (!row) {
    Exc::Report(ExcMap::CONTENT_MISSING_DATA,
                Format("No mob {0} for the spawn point {1}", record.mobId, point.Object().Name()));
    return;
  }
  // The base mob's type, not that of the record's own row, picks the controller class.
  const auto base = MobsUtils::GetBaseMob(row, record.hash);
  if (!base) return;
  // Read now, because the record is moved into the controller below.
  const bool atStart = record.SpawnAtStart();
  std::unique_ptr<MobController> mob;
  if (base->MobType.Id() == ZavuduContentMobTypes::Chicken)
    mob = std::make_unique<ChickenMobController>(context, std::move(record));
  else
    mob = std::make_unique<EnemyMobController>(context, std::move(record));
  // Points into the scene's config component, so it is valid only while that component lives.
  mob->configSource = config ? &config->Data() : nullptr;
  if (atStart) {
    if (mobsManager_->AllowAddOneMob(*mob)) {
      // A mob whose Load returns nothing has nothing to wait for.
      if (const auto load = mob->Load()) fork.Add(load);
    } else {
      mobsManager_->DeferRefused(*mob);
    }
  }
  // Deferred mobs and those that appear later are kept too. Moving the unique_ptr leaves the
  // controller at its address, so references given out above stay valid.
  mobs.push_back(std::move(mob));
}

void LoadMobsTask::Dispose() {
  // The fork exists only once Start has run.
  if (fork_) fork_->Dispose();
}

void LoadMobsTask::HandleLoaded() {
  mobsManager_->MobsLoadedHandler(std::move(mobs));
  // A moved-from vector has no specified content, so it is emptied explicitly.
  mobs.clear();
  Complete();
}

}  // namespace zavudu
