#include "gameplay/states/player_loading_game_state.h"

#include "core/errors/exc.h"
#include "foundation/numbers/parse_number.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/mobs/fp_player_mob_controller.h"
#include "gameplay/mobs/player_mob_holder.h"
#include "gameplay/mobs/try_weapon_model.h"
#include "gameplay/outcome/win_lose_status_tracker.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/shooting/shooting_controllers_agregator.h"
#include "gameplay/states/level_events.h"
#include "meta/inventory/inventory_item_model.h"
#include "meta/inventory/inventory_manager.h"
#include "model/heroes/mobs_shared_utils.h"
#include "model/schema/campaign_models.h"
#include "model/schema/user_models.h"
#include "model/store/shared_model_manager.h"
#include "tables/battle/weapon_tables.h"
#include "tables/levels/chapter_tables.h"
#include "ui/framework/windows/windows_manager.h"

namespace zavudu {

namespace {

/// The windows row of the weapon trial.
constexpr int32_t kTryWeaponWindow = 5;

/// Reports what the player's mob needs of the scene and lacks: without the Player point he stands
/// where his view is made, and without the camera rig nothing turns and no first-person view is
/// carried.
void CheckScene(Context& level, const PlayerMobHolder& holder) {
  if (!holder.SpawnData.spawnPoint)
    Exc::Report(ExcMap::CONTENT_MISSING_DATA, "The level has no Player point");
  if (!level.GetSharedObject<LevelSceneController>()->CameraHierarchy)
    Exc::Report(ExcMap::CONTENT_MISSING_DATA, "The level has no camera rig");
}

/// The hero who plays the level: the one on trial, else the selected one, else the Player point's.
int32_t HeroMobId(Context& level, const PlayerMobHolder& holder) {
  int32_t mobId = holder.SpawnData.mobId;
  const int32_t hero = HeroLineApplies(level) ? holder.GetSelectedHero() : 0;
  if (hero > 0) mobId = hero;
  const auto& model = *level.GetSharedObject<ISharedModelManager>();
  if (const auto trying = MobsSharedUtils::GetAliveTryingMob(model)) {
    if (const std::optional<int32_t> id = TryParseInt(trying->Id())) mobId = *id;
  }
  return mobId;
}

/// A hero of the hero line who fell, and stays fallen in his waves until he is restored.
bool HeroFell(Context& level, const PlayerMobHolder& holder) {
  if (!FallenHeroStaysDown(level)) return false;
  const auto& models = *level.GetSharedObject<ISharedModelManager>();
  const auto hero = models.GetNode<ZavuduMobSharedModel>(HeroMobId(level, holder));
  return hero && hero->Hp() == 0;
}

std::unique_ptr<PlayerMobController> CreatePlayerMob(Context& level, PlayerMobHolder& holder) {
  CheckScene(level, holder);
  MobSpawnData spawn = holder.SpawnData;
  spawn.mobId = HeroMobId(level, holder);
  if (holder.FirstPersonScene()) {
    const int32_t seenThrough = spawn.mobId;
    spawn.mobId = 9;
    auto mob = std::make_unique<FPPlayerMobController>(&level, std::move(spawn));
    mob->SetHero(seenThrough);
    return mob;
  }
  return std::make_unique<PlayerMobController>(&level, std::move(spawn));
}

}  // namespace

void PlayerLoadingGameState::Start() {
  const Ref<PlayerMobHolder> holder = context_->GetSharedObject<PlayerMobHolder>();
  holder->SetMob(CreatePlayerMob(*context_, *holder));
  mob_ = holder->Mob;
  // The view shows what is equipped (less mask and outfit in first person); all of it counts.
  mob_->MobViewLoaded = {this, &PlayerLoadingGameState::HandleViewLoaded};
  const PlayerMobHolder::ItemsBySlot shown = holder->DressMob();
  context_->GetSharedObject<ShootingControllersAgregator>()->InitShootingController();
  mob_->Load(shown);
}

void PlayerLoadingGameState::HandleViewLoaded() {
  if (!context_) return;
  TryShowWeapon();
  context_->events.Invoke<PlayerLoadedEvent>();
}

InventoryItemModel* PlayerLoadingGameState::OfferedTrialItem(Context& level) {
  const LevelArgs args = level.GetSharedObject<LevelsProvider>()->GetActualLevel();
  const auto& model = *level.GetSharedObject<ISharedModelManager>();
  // A weapon tried on the defeat screen, for an ad, could never be carried into the wave.
  if (WinLoseStatusTracker::OpensOnItsDefeat(args, model)) return nullptr;
  if (HeroFell(level, *level.GetSharedObject<PlayerMobHolder>())) return nullptr;
  const RowRef<WeaponTryEntry> offer =
      args.chapterLevel ? args.chapterLevel->TryWeapon.Entry() : RowRef<WeaponTryEntry>();
  if (!offer) return nullptr;
  const int32_t abTest = offer->DisableAbTest.Id();
  if (abTest != 0 && abTest == model.GetNode<AbTestSharedModel>()->AbTestId()) return nullptr;
  InventoryItemModel* item =
      level.GetSharedObject<InventoryManager>()->GetItemWithBonus(offer->Bonus);
  return item && !item->Bought() ? item : nullptr;
}

void PlayerLoadingGameState::TryShowWeapon() {
  // A hero who fell before the game closed opens on his defeat screen, with nothing to try.
  if (mob_->IsDead()) return;
  InventoryItemModel* item = OfferedTrialItem(*context_);
  if (!item) return;
  const int32_t levelIndex =
      context_->GetSharedObject<LevelsProvider>()->GetActualLevel().levelIndex;
  const std::optional<bool> choice =
      context_->GetSharedObject<TryWeaponModel>()->TryGetWeaponChoice(levelIndex);
  if (!choice) return context_->GetSharedObject<WindowsManager>()->OpenWindow(kTryWeaponWindow);
  if (*choice) context_->GetSharedObject<PlayerMobHolder>()->TryEquipOnMob(item);
}

}  // namespace zavudu
