/*
 * Takes a level from an empty context to running mobs in two tasks. The loading task registers
 * services, objects and screens in one synchronous pass, then stays Running until the scene
 * callback finishes the work and sets Success. The start task keeps nothing from it and makes its
 * own wiring.
 */
#include "gameplay/states/level_loading_game_state.h"

#include "assets/audio/audio_manager.h"
#include "assets/audio/sound_args.h"
#include "assets/tables/audio_tables.h"
#include "content/packs/content_packs_manager.h"
#include "content/store/content.h"
#include "core/registry/assembly_scanner.h"
#include "gameplay/levels/levels_provider.h"
#include "gameplay/settings/game_constants.h"
#include "gameplay/states/game_states_utils.h"
#include "gameplay/states/level_events.h"
#include "meta/inventory/campaign_items_unlocking_manager.h"
#include "tables/levels/chapter_tables.h"
#include "tables/ui/ui_tables.h"
#include "ui/framework/elements/ui_manager.h"

namespace zavudu {

namespace {

/// Seconds over which the music that was on gives way to the level's.
constexpr float kLevelStartMusicTransition = 1;

}  // namespace

std::unique_ptr<ILevelWiring> FindLevelWiring(const Context& context) {
  // Returns on the first entry, so one registered wiring is enough and further ones are ignored;
  // an empty map falls through to null.
  for (const auto& [key, type] : context.assemblyScanner->GetTypesMapByNameSafe<ILevelWiring>()) {
    return type.Create();
  }
  return nullptr;
}

std::unique_ptr<ILevelWiring> MakeLevelWiring(const Context& context) {
  std::unique_ptr<ILevelWiring> wiring = FindLevelWiring(context);
  if (!wiring) Exc::Report("LEVEL_LOADING", "No level wiring is registered");
  return wiring;
}

void LevelLoadingGameState::Start() {
  // Set before `LoadScene`, so a callback that arrives during that call can set Success without
  // being overwritten here.
  status_ = engine::TaskStatus::Running;
  wiring_ = MakeLevelWiring(*context_);
  if (!wiring_) {
    status_ = engine::TaskStatus::Failure;
    return;
  }
  wiring_->RegisterServices(*context_);
  uiManager_ = context_->TryGetSharedObject<UIManager>();
  levelsProvider_ = context_->GetSharedObject<LevelsProvider>();
  levelArgs_ = levelsProvider_->GetActualLevel();
  levelsProvider_->isLastLevel = levelArgs_.isLastLevel();
  wiring_->ApplyLevel(*context_, levelArgs_);
  // Bound before the context objects and screens are made, so that they can already resolve the
  // unlock progress of this level type.
  RegisterItemUnlockProgress();
  CreateLevelContextObjects();
  wiring_->RegisterUI(*context_, levelArgs_);
  wiring_->SetCollisionEffects(*context_, false);
  wiring_->LoadScene(*context_, levelArgs_, {this, &LevelLoadingGameState::HandleSceneLoaded});
}

// Matches the level type's number, written as decimal text, against the registered keys; a type
// without an entry of its own uses the campaign's unlocking manager.
void LevelLoadingGameState::RegisterItemUnlockProgress() {
  const std::string key = std::to_string(static_cast<int32_t>(levelArgs_.type));
  for (const RegisteredType& type :
       context_->assemblyScanner->TypesFor(typeid(IItemUnlockProgress))) {
    if (type.key == key) return (void)context_->shared.AddAlias<IItemUnlockProgress>(type.service);
  }
  context_->shared.AddAlias<CampaignItemsUnlockingManager, IItemUnlockProgress>();
}

void LevelLoadingGameState::CreateLevelContextObjects() {
  for (const RegisteredType& type :
       context_->assemblyScanner->TypesFor(typeid(ILevelContextObject))) {
    context_->shared.Add(type.service);
  }
}

// Second half of the load, working on the `levelArgs_` that `Start` read. The event comes after
// the services, HUD and ambient sound are in place, and Success comes last, so the handlers of
// `SceneLoadedEvent` are called while the task is still Running.
void LevelLoadingGameState::HandleSceneLoaded() {
  levelsProvider_->InitializeLevel(*context_);
  wiring_->RegisterSceneServices(*context_);
  ApplySceneLoadedHud();
  PlayAmbient();
  if (levelArgs_.type == GameStateEnum::Campaign) {
    context_->GetSharedObject<ContentPacksManager>()->TryActivate(levelArgs_.globalLevelIndex);
  }
  context_->InvokeEventInParents<SceneLoadedEvent>();
  status_ = engine::TaskStatus::Success;
}

// Missing content, level-type row or HUD row leaves the HUD as it is. The two settings are
// independent: a row without `ResourcesState` still updates the HUD, and without a UI manager the
// header state is still set.
void LevelLoadingGameState::ApplySceneLoadedHud() {
  const std::shared_ptr<Content> content = context_->FindContent();
  const RowRef<GameStateEntry> state =
      content ? content->Get<GameStateEntry>(static_cast<int32_t>(levelArgs_.type)) : nullptr;
  if (!state) return;
  const RowRef<GameStateHudStateEntry> hud =
      GetHudFromGameState(*context_, *state, GameStateMoment::SceneLoaded);
  if (!hud) return;
  if (hud->ResourcesState) wiring_->SetHeaderStartingState(*context_, hud->ResourcesState.Id());
  if (uiManager_) uiManager_->UpdateHud(hud->HudState, HudLayer::ByGameMode);
}

void LevelLoadingGameState::PlayAmbient() {
  const Ref<AudioManager> audio = context_->TryGetSharedObject<AudioManager>();
  if (!audio) return;
  // Stopped before the scene is looked at, so a scene without an ambient sound falls silent and
  // doesn't keep the previous loop.
  audio->StopAmbient();
  const RowRef<LevelSceneEntry>& scene = levelArgs_.sceneEntry;
  if (scene && scene->AmbientSound) audio->PlayAmbient(SoundArgs(scene->AmbientSound.Id()));
}

}  // namespace zavudu

namespace zavudu {

// Without wiring the mobs and offers are skipped, but the event and the music still follow. The
// event is raised after `StartLevel`, so its handlers find the mobs started.
void LevelStartGameState::Start() {
  const std::unique_ptr<ILevelWiring> wiring = MakeLevelWiring(*context_);
  if (wiring) wiring->StartLevel(*context_);
  context_->InvokeEventInParents<LevelStartedGlobalEvent>();
  if (const Ref<AudioManager> audio = context_->TryGetSharedObject<AudioManager>()) {
    audio->PlayMusic(SoundArgs(ZavuduGameMainMusic::MusicMenuMain), kLevelStartMusicTransition);
  }
  if (wiring) wiring->PresentLevelStartOffers(*context_);
}

}  // namespace zavudu
