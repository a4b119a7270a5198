// The settings demo started on its own: the smallest game that its controls can work in.

#include "assets/audio/audio_manager.h"
#include "assets/audio/sounds_load_task.h"
#include "assets/files/file_tasks.h"
#include "assets/files/files_manager_model.h"
#include "content/deploy/content_loader_model.h"
#include "content/deploy/deploy_events.h"
#include "content/localisation/localisation.h"
#include "content/store/content.h"
#include "content/store/content_map.h"
#include "core/config/compile_constants.h"
#include "core/context/context.h"
#include "core/developer/developer_settings.h"
#include "core/errors/log_reporter_model.h"
#include "core/log/log.h"
#include "core/log/log_setup.h"
#include "core/registry/assembly_scanner.h"
#include "core/registry/executor_addon.h"
#include "core/registry/type_registry.h"
#include "core/storage/local_data.h"
#include "core/tasks/fork_helper.h"
#include "core/tasks/task_queue.h"
#include "core/time/engine_event_controller.h"
#include "core/time/engine_update_event_controller.h"
#include "core/versions/version_util.h"
#include "devtools/settings/game_settings_demo.h"
#include "engine/assets/asset_source.h"
#include "engine/loop/engine.h"
#include "services/errors/basic_exceptions_handler.h"
#include "services/errors/exceptions_manager.h"
#include "services/settings/game_setting.h"

namespace zavudu {
namespace {

// The frame rate asked of the engine when the demo runs as its own game; a demo opened over a
// running game never sets it.
constexpr int kFrameRate = 60;

bool LocalDataReady() { return LocalData::CheckInitialization(true); }

}  // namespace

GameSettingsDemo::GameSettingsDemo() = default;
GameSettingsDemo::~GameSettingsDemo() = default;

void GameSettingsDemo::OnStart() {
  if (permanentContext) return;
  engine::StartRoutine(*this, StartOwnGame());
}

// Without a root the demo only borrowed the game's context, so neither that context nor the log is
// its to end. With one, the log goes last, so that messages written while the root is disposed
// still find it open.
void GameSettingsDemo::OnDestroy() {
  if (!root_) return;
  root_->Dispose();
  Retire(std::move(root_));
  Log::Dispose();
}

// Runs as a routine because local data may need some frames to get ready. The order counts: the
// registry exists before the root that takes it, logging starts before local data, and
// `LoadPermanent` runs only after the wait.
engine::Routine GameSettingsDemo::StartOwnGame() {
  // A missing version asset only leaves the entry out of the log reports; the start goes on.
  if (const auto version = engine::Resources().Find<engine::TextAsset>("version")) {
    LogReporterModel::Set("version", VersionUtil::GetThreePartsVersion(version->text));
  }
  engine::Engine::Current().SetTargetFrameRate(kFrameRate);
  auto scanner =
      std::make_shared<CachedAssemblyScanner>(makeRegistry ? makeRegistry() : TypeRegistry{});
  root_ = std::make_unique<Context>("Eternal", nullptr, scanner);
  Context::root = *root_;
  DeveloperSettingsAssign(*scanner).Init();
  StartLogging();
  LocalData::Initialize();
  co_await engine::WaitUntil({this, [] { return LocalDataReady(); }});
  LoadPermanent();
}

void GameSettingsDemo::StartLogging() const {
  if (CompileConstants::RELEASE) return Log::InitTargets({LogTargetType::ErrorOnlyConsole});
  Log::InitTargets({LogTargetType::FullConsoleSync, LogTargetType::WriteOnFocusFile});
}

// Starts the loading and returns. Audio, settings and the window wait for `HandleDeployLoaded`.
void GameSettingsDemo::LoadPermanent() {
  root_->shared.Add<EngineUpdateEventController>();
  root_->shared.Add<EngineEventController>();
  permanentContext = root_->CreateChild("Permanent", std::make_shared<Content>());
  Context& permanent = *permanentContext;
  permanent.shared.AddAlias<ExceptionsManager, IExceptionHandlers>();
  permanent.shared.Add<BasicExceptionsHandler>();
  permanent.shared.Add<FilesManagerModel>();
  permanent.shared.Add<EngineUpdateEventController>();
  // Subscribed before the loader is started below, so that an event raised during `Load` is not
  // missed.
  permanent.events.Subscribe<DeployLoaded>(this, &GameSettingsDemo::HandleDeployLoaded);
  ExecutorAddon::Awake(permanent);
  auto queue = std::make_unique<TaskQueue>("Load deploy");
  queue->SetContext(permanentContext);
  queue->Emplace<AssetsModelStartTask>();
  // This reference is taken before the move in the next step, which hands the queue to the context
  // and leaves `queue` null.
  const Ref<TaskQueue> loadDeploy = queue.get();
  permanent.AddDisposable(std::move(queue));
  permanent.shared.Add<ContentLoaderModel>()->Load(loadDeploy);
}

// Second half of the start, once the content is in. The audio and the settings are added before
// the window's `Init`, which binds its controls to them.
void GameSettingsDemo::HandleDeployLoaded() {
  ContentMap::enableLocale = true;
  Context& permanent = *permanentContext;
  const Ref<AudioManager> audio = permanent.shared.Add<AudioManager>();
  permanent.shared.Add<GameSettingsManager>();
  Localisation::Init();
  demoWindow->Init(permanent);
  audio->PlayMusic(SoundArgs(kMusic), 0);
  // The music waits for its clip, which comes with the others.
  auto sounds = std::make_unique<ForkHelper>(permanentContext);
  sounds->Emplace<SoundsLoadTask>();
  // The empty callback means that nothing here waits for the sounds; the context then owns the
  // fork.
  sounds->Finalize(this, [] {});
  permanent.AddDisposable(std::move(sounds));
}

}  // namespace zavudu
