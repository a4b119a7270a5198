#include "app/executor.h"

#include "animation/effects/collision_fx_controller.h"
#include "animation/effects/fx_load_task.h"
#include "animation/effects/fx_manager.h"
#include "app/executor_settings.h"
#include "app/game_types.h"
#include "app/local_data_ready_task.h"
#include "app/server_choice.h"
#include "assets/audio/audio_manager.h"
#include "assets/audio/sounds_load_task.h"
#include "assets/files/file_tasks.h"
#include "assets/files/files_manager_model.h"
#include "assets/files/local/files_loading_settings.h"
#include "assets/scale_tables/scale_tables_load_task.h"
#include "assets/scale_tables/scale_tables_manager.h"
#include "assets/sprites/discrete_icons_controller.h"
#include "assets/sprites/icons_manager.h"
#include "assets/sprites/sprite_atlas_load_task.h"
#include "content/deploy/content_loader_model.h"
#include "content/deploy/deploy_events.h"
#include "content/deploy/online_checker.h"
#include "content/localisation/language_events.h"
#include "content/localisation/localisation.h"
#include "content/packs/content_loader_observer.h"
#include "content/store/content.h"
#include "core/config/compile_constants.h"
#include "core/context/context.h"
#include "core/developer/developer_settings.h"
#include "core/developer/vornhelm_utils_developer_settings.h"
#include "core/errors/exception_handlers.h"
#include "core/errors/log_reporter_model.h"
#include "core/events/restart_game_event.h"
#include "core/log/log.h"
#include "core/log/log_setup.h"
#include "core/log/log_target.h"
#include "core/registry/assembly_scanner.h"
#include "core/registry/executor_addon.h"
#include "core/registry/plugin_loader.h"
#include "core/scene/camera_controller.h"
#include "core/storage/local_data.h"
#include "core/tasks/fork_helper.h"
#include "core/tasks/task_queue.h"
#include "core/time/engine_event_controller.h"
#include "core/time/engine_timer_manager.h"
#include "core/time/engine_update_event_controller.h"
#include "core/time/time_manager.h"
#include "core/versions/version_model.h"
#include "core/versions/version_util.h"
#include "devtools/console/debug_method_caller_runtime_window.h"
#include "engine/assets/asset_source.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "gameplay/mobs/try_weapon_model.h"
#include "gameplay/scene/scenes_manager.h"
#include "gameplay/states/game_state_manager.h"
#include "meta/inventory/campaign_items_unlocking_manager.h"
#include "meta/inventory/inventory_manager.h"
#include "meta/invite/tab_after_next_scene.h"
#include "meta/items/inventory_snapshot_manager.h"
#include "meta/items/item_snapshot_controllers.h"
#include "meta/menu/main_ui_model.h"
#include "services/ads/ad_plugin_controller.h"
#include "services/errors/basic_exceptions_handler.h"
#include "services/errors/error_developer_settings.h"
#include "services/errors/exceptions_manager.h"
#include "services/errors/exceptions_reporter.h"
#include "services/errors/framework_exception_reporter.h"
#include "services/errors/log_reporter_controller.h"
#include "services/errors/unhandled_error_reporter.h"
#include "services/sdk/desktop_drivers.h"
#include "services/statistics/senders/content_packs_statistics.h"
#include "shop/shop_startup.h"
#include "ui/framework/consent/gdpr_controller.h"
#include "ui/framework/elements/ui_main_hierarchy.h"
#include "ui/framework/system/exception_dialog_controller.h"
#include "ui/framework/system/game_load_observer.h"
#include "ui/framework/system/message_broadcaster.h"
#include "ui/framework/system/open_page.h"
#include "ui/framework/system/ui_loading_screen.h"
#include "ui/framework/system/ui_system_canvas.h"
#include "ui/framework/ui_texts.h"

namespace zavudu {
namespace {

/// The scene in the resources that the game starts in.
constexpr std::string_view kStartScene = "Start";

}  // namespace

Executor::Executor(std::string server) : server_(std::move(server)) {}

Executor::~Executor() {
  if (!root_) return;
  if (filesManagerModel_) filesManagerModel_->allowTotalUnload = true;
  root_->Dispose();
  Retire(std::move(root_));
  Log::Dispose();
  engine::Resources().ReleaseUnused();
  engine::tween::KillAll();
}

void Executor::Start() {
  // The platform's splash screen shows from here until the loading screen takes over.
  LoadingScreenObserver::StartTimer();
  LoadStartScene();
  ApplyExecutorSettings();
  ChooseServer(server_);
  if (const auto version = engine::Resources().Find<engine::TextAsset>("version")) {
    LogReporterModel::Set("version", VersionUtil::GetThreePartsVersion(version->text));
  }
  Shared::strict = !CompileConstants::RELEASE;
  const auto scanner = AssemblyScannerHolder::GetScanner(
      engine::FindComponent<AssemblyScannerHolder>(engine::Inactive::Include), MakeGameRegistry);
  root_ = std::make_unique<Context>("Eternal", nullptr, scanner);
  Context::root = *root_;
  // Release builds set no switch, so their report says nothing worth a line.
  if (const std::string report = DeveloperSettingsAssign(*scanner).Init();
      !report.empty() && !CompileConstants::RELEASE) {
    Log::Info("{0}", report);
  }
  KeepStartSceneObjects();
  StartLogging();
  LocalData::Initialize();
  FilesLoadingSettings::SetPreferedMode(LoadingMode::Sync);
  Localisation::RestorePreferredLang();
  Localisation::Init();
  RegisterRootServices();
  PluginLoader::Load(*root_);
  LoadPermanent();
}

// The scene that the game starts in holds what every level looks through, such as the camera rig.
void Executor::LoadStartScene() {
  if (!engine::Resources().Locate(kStartScene, engine::SceneAsset::kEndings)) return;
  engine::Get<engine::Scenes>().Load(kStartScene, engine::LoadMode::Single);
}

// Levels that load in single mode would otherwise unload what the start scene holds.
void Executor::KeepStartSceneObjects() const {
  if (!VornhelmUtilsDeveloperSettings::singleSceneMode) return;
  auto& scenes = engine::Get<engine::Scenes>();
  for (engine::Scene* scene : scenes.All()) {
    if (scene == &scenes.Persistent()) continue;
    for (engine::SceneObject* object : scene->Roots()) engine::MakePersistent(*object);
  }
}

void Executor::StartLogging() const {
  if (CompileConstants::RELEASE) return Log::InitTargets({LogTargetType::FullConsoleSync});
  Log::InitTargets({LogTargetType::WriteOnFocusFile, LogTargetType::FullConsoleSync});
}

void Executor::RegisterRootServices() {
  root_->shared.Add<EngineUpdateEventController>();
  root_->shared.Add<EngineEventController>();
  root_->shared.Add<GameLoadObserver>()->expectedTasks = 6;
  root_->shared.Add<UISystemCanvas>();
  root_->GetSharedObject<UILoadingScreen>()->SetLoadingText(Localisation::Get("UI_Loading"));
  root_->shared.Add<VersionModel>();
  AddDesktopDrivers(*root_);
  root_->shared.Add<LogReporterController>();
  root_->events.Subscribe<RestartGameGlobalEvent>(this, &Executor::LoadPermanent);
  root_->events.Subscribe<LanguageChosen>(this, &Executor::HandleLanguageChosen);
  root_->events.Subscribe<BetweenLevelsGlobalEvent>(this, &Executor::HandleBetweenLevels);
  if (!CompileConstants::RELEASE) AddDebugPanel();
}

// Every screen is built again in the new language, from its own language file. That starts the
// game over from the save, so a choice made during a level waits until the level is left: a wave's
// enemies, health and ammunition, and the energy paid for it, are kept, and a notice tells the
// wait.
void Executor::HandleLanguageChosen() {
  if (LevelInPlay()) {
    languageWaits_ = true;
    MessageBroadcaster::ReportInfo(UiText("UI_LanguageAfterWave"));
    return;
  }
  TakeChosenLanguage();
}

void Executor::HandleBetweenLevels() {
  if (std::exchange(languageWaits_, false)) TakeChosenLanguage();
}

bool Executor::LevelInPlay() const {
  const auto states =
      permanentContext_ ? permanentContext_->TryGetSharedObject<GameStateManager>() : nullptr;
  return states && states->GetProgress() != LevelProgress::Idle;
}

void Executor::TakeChosenLanguage() {
  languageWaits_ = false;
  if (!Localisation::ChangeLanguage(Localisation::userPreferredLang)) return;
  root_->GetSharedObject<UILoadingScreen>()->SetLoadingText(Localisation::Get("UI_Loading"));
  LoadPermanent();
}

void Executor::AddDebugPanel() const {
  engine::SceneObject& panel = engine::SceneObject::Create("DebugPanel");
  engine::Get<engine::Scenes>().Persistent().Take(panel);
  panel.AddComponent<DebugMethodCallerRuntimeWindow>();
}

void Executor::LoadPermanent() {
  LoadingStatusChangedEvent::IsLoading = true;
  root_->events.Invoke<LoadingStatusChangedEvent>();
  // The answers to weapon trials live for the process: a wave that the rebuild restarts (a new
  // language, newer content) must not offer again a weapon that an ad has paid for.
  std::map<int32_t, bool> trialChoices;
  std::set<int32_t> triedWeapons;
  if (permanentContext_) {
    if (const auto trials = permanentContext_->TryGetSharedObject<TryWeaponModel>()) {
      trialChoices = trials->tryWeaponChoices;
      triedWeapons = trials->triedWeapons;
    }
    if (filesManagerModel_) filesManagerModel_->allowTotalUnload = true;
    LiftBlackScreen();
    permanentContext_->Dispose();
    engine::Resources().ReleaseUnused();
  }
  permanentContext_ = root_->CreateChild("Permanent", std::make_shared<Content>());
  Context& permanent = *permanentContext_;
  permanent.shared.AddAlias<TimeManagerWithOffset, ITimeManager>();
  permanent.shared.AddAlias<ExceptionsManager, IExceptionHandlers>();
  permanent.shared.Add<BasicExceptionsHandler>();
  permanent.shared.AddAlias<CameraController, ICameraController>();
  permanent.shared.Add<CanvasHolder>();
  RegisterErrorReporting();
  filesManagerModel_ = permanent.shared.Add<FilesManagerModel>();
  permanent.GetSharedObject<EngineTimerManager>();
  permanent.shared.Add<EngineUpdateEventController>();
  permanent.events.Subscribe<DeployLoaded>(this, &Executor::HandleDeployLoaded);
  permanent.events.Subscribe<DeployLoadStopped>(this, &Executor::HandleDeployLoadStopped);
  permanent.shared.Add<MainUiModel>();
  const Ref<TryWeaponModel> trials = permanent.shared.Add<TryWeaponModel>();
  trials->tryWeaponChoices = std::move(trialChoices);
  trials->triedWeapons = std::move(triedWeapons);
  permanent.shared.Add<SelectedInventoryItemHolder>();
  permanent.shared.Add<OnlineChecker>();
  permanent.shared.Add<AudioManager>();
  permanent.shared.Add<FXManager>();
  permanent.shared.Add<ScaleTablesManager>();
  // The atlases and the discrete icons outlive the levels, and so does what they have cut out.
  permanent.shared.Add<DiscreteIconsController>();
  permanent.shared.Add<IconsManager>();
  permanent.shared.Add<TabAfterNextScene>();
  permanent.shared.Add<InventoryManager>();
  permanent.shared.Add<InventoryItemsGraphicsController>();
  permanent.shared.Add<InventorySnapshotManager>();
  ExecutorAddon::Awake(permanent);
  ShopStartup::AddServices(permanent);
  StartDeployQueue();
}

// The main UI outlives "Permanent", and a rebuild between levels comes while the black screen of
// the level left is up; the new game-state tree starts as at start-up, with none to fade out.
void Executor::LiftBlackScreen() const {
  const auto canvas = permanentContext_->TryGetSharedObject<CanvasHolder>();
  if (canvas && canvas->mainHierarchy && canvas->mainHierarchy->BlackScreen.object)
    canvas->mainHierarchy->BlackScreen.object->SetActive(false);
}

void Executor::StartDeployQueue() {
  auto queue = std::make_unique<TaskQueue>("Load deploy");
  queue->SetContext(permanentContext_);
  queue->Settings.logTasks = true;
  queue->Emplace<AssetsModelStartTask>();
  const Ref<TaskQueue> loadDeploy = queue.get();
  permanentContext_->AddDisposable(std::move(queue));
  permanentContext_->shared.Add<ContentLoaderModel>()->Load(loadDeploy);
}

// The game is loaded once the shared assets have loaded and so has the local store, which holds
// the player's consent. Item links need no lookup registered here: every row type that names an
// item (`IItemEntry`) is the "item" table's own row type, so `RowRef<IItemEntry>` links and the
// store's `TryGet`/`Get`/`GetMap` for items answer from the "item" rows of each new parse as soon
// as it is bound, and a missing id resolves to none.
void Executor::HandleDeployLoaded() {
  permanentContext_->shared.AddAlias<ContentPacksStatistics, IContentPacksStatistics>();
  permanentContext_->shared.Add<ContentLoaderObserver>();
  permanentContext_->shared.Add<CollisionFxController>();
  auto fork = std::make_unique<ForkHelper>(permanentContext_);
  fork->Emplace<SpriteAtlasLoadTask>(1);
  fork->Emplace<SoundsLoadTask>();
  fork->Emplace<FXLoadTask>();
  fork->Emplace<ScaleTablesLoadTask>();
  fork->Emplace<LocalDataReadyTask>();
  fork->Finalize(this, &Executor::HandleGameLoaded);
  permanentContext_->AddDisposable(std::move(fork));
}

// The loading screen stays, and the dialog over it says why and offers to try again, and the
// store page where an update is required; a release build, which shows no reports, gets the dialog
// for this alone.
void Executor::HandleDeployLoadStopped() {
  DialogButton update;
  if (!DeployLoadStopped::updateUrl.empty()) {
    update = {DeployLoadStopped::updateText,
              Action(this, [url = DeployLoadStopped::updateUrl] { OpenPage(url); })};
  }
  permanentContext_->GetSharedObject<ExceptionDialogController>()->ShowRetry(
      DeployLoadStopped::title, DeployLoadStopped::message, DeployLoadStopped::retry,
      DeployLoadStopped::retryText, std::move(update));
}

void Executor::HandleGameLoaded() {
  Context& permanent = *permanentContext_;
  if (permanent.shared.TryGet<GDPRController>()) return;
  permanent.shared.Add<ScenesManager>();
  ShopStartup::AddAfterAssets(permanent);
  Ref<GDPRController> consent = permanent.shared.Add<GDPRController>();
  if (GDPRController::Accepted()) return HandleConsentAccepted();
  consent->SetAcceptCallback({this, &Executor::HandleConsentAccepted});
}

// The ad service started before the local store, which holds the consent, had loaded.
void Executor::HandleConsentAccepted() {
  if (const auto ads = root_->shared.TryGet<IAdPluginController>()) ads->SetConsent(true);
  StartGameStates();
}

// Once for each "Permanent": the tree's first state loads the save and the rest follows from it.
void Executor::StartGameStates() {
  if (permanentContext_->shared.TryGet<GameStateManager>()) return;
  permanentContext_->shared.Add<GameStateManager>();
}

// Editor sessions report only when a developer asks for it.
void Executor::RegisterErrorReporting() {
  if (CompileConstants::EDITOR && !ErrorReporterDeveloperSettings::reportErrorsInEditor) return;
  Context& permanent = *permanentContext_;
  if (!CompileConstants::RELEASE) permanent.shared.Add<ExceptionDialogController>();
  permanent.shared.AddAlias<ExceptionsReporter, IExceptionsReporter>();
  permanent.shared.Add<UnhandledErrorReporter>();
  permanent.shared.Add<FrameworkExceptionReporter>();
}

}  // namespace zavudu
