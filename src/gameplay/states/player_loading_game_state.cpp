#include "gameplay/states/player_loading_game_state.h"

#include "gameplay/mobs/fp_player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/shooting/shooting_controllers_agregator.h"
#include "gameplay/states/level_events.h"
#include "model/heroes/mobs_shared_utils.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"

namespace zavudu {

namespace {

std::unique_ptr<PlayerMobController> CreatePlayerMob(Context& level, PlayerMobHolder& holder) {
  MobSpawnData spawn = holder.SpawnData;
  if (const int32_t hero = holder.GetSelectedHero(); hero > 0) spawn.mobId = hero;
  const auto& model = *level.GetSharedObject<ISharedModelManager>();
  if (const auto trying = MobsSharedUtils::GetAliveTryingMob(model)) {
    spawn.mobId = std::stoi(trying->Id());
  }
  if (holder.FirstPersonScene()) {
    spawn.mobId = 9;
    return std::make_unique<FPPlayerMobController>(&level, std::move(spawn));
  }
  return std::make_unique<PlayerMobController>(&level, std::move(spawn));
}

}  // namespace

void PlayerLoadingGameState::Start() {
  const Ref<PlayerMobHolder> holder = context_->GetSharedObject<PlayerMobHolder>();
  holder->SetMob(CreatePlayerMob(*context_, *holder));
  mob_ = holder->Mob;
  mob_->MobViewLoaded = {this, &PlayerLoadingGameState::HandleViewLoaded};
  mob_->CollectValues();
  context_->GetSharedObject<ShootingControllersAgregator>()->InitShootingController();
  mob_->Load();
}

void PlayerLoadingGameState::HandleViewLoaded() {
  if (context_) context_->events.Invoke<PlayerLoadedEvent>();
}

}  // namespace zavudu
