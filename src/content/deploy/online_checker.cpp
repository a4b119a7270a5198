/*
 * Watches in the background whether the loaded content is still the one the servers want. Focus
 * changes and a timer lead through Update to CheckRemotely, which queues the version and
 * maintenance steps with CheckVersion behind them. The finding goes into the shared OnlineModel,
 * and a change of it is saved to the preferences for the next start. One flag keeps re-checks from
 * overlapping, another tells CheckVersion that an error was reported on the way.
 */
#include "content/deploy/online_checker.h"

#include "content/deploy/load_version_task.h"
#include "content/deploy/local_deploy_utils.h"
#include "core/errors/exc_map.h"
#include "core/errors/exception_handlers.h"
#include "core/time/engine_events.h"
#include "core/time/engine_timer_manager.h"
#include "core/versions/deploy_loader_developer_settings.h"
#include "core/versions/online_model.h"
#include "core/versions/version_util.h"
#include "engine/assets/asset_source.h"
#include "engine/files/preferences.h"
#include "engine/platform/device.h"
#include "foundation/text/strings.h"

namespace zavudu {
namespace {

constexpr float kCheckDelay = 600;
constexpr float kOftenCheckDelay = 10;

std::string ClientVersion() {
  const auto resource = engine::Resources().Find<engine::TextAsset>("version");
  return resource ? std::string(Trim(resource->text)) : "1.1.1";
}

}  // namespace

OnlineChecker::OnlineChecker() = default;
OnlineChecker::~OnlineChecker() = default;

void OnlineChecker::Initialize() {
  utils_ = std::make_unique<LocalDeployUtils>(context);
  model_ = GetSharedObject<OnlineModel>();
  clientVersion_ = ClientVersion();
  const auto& preferences = engine::Get<engine::Preferences>();
  // A stored finding counts only for the client version that saved it: a 0 saved by 1.2.0 is
  // restored in 1.2.0 but ignored in 1.3.0.
  if (preferences.HasKey(DEPLOY_VERSION_KEY) && preferences.GetInt(DEPLOY_VERSION_KEY) != 1 &&
      preferences.GetString(CLIENT_VERSION_KEY) == clientVersion_) {
    model_->hasActualDeploy.Set(false);
  }
  // Subscribed after the restore above, so that restoring the flag does not write it back.
  AddDisposable(model_->hasActualDeploy.ChangedValuedEvent().Subscribe(this, &OnlineChecker::Save));
  // Outside the lazy modes only the saving of the flag is set up; the focus, timer, error and
  // per-frame handlers below are left out.
  if (!Lazy()) return;
  AddDisposable(context->events.Subscribe<HasFocusChanged>(this, &OnlineChecker::HandleFocus));
  AddDisposable(context->events.Subscribe<VersionInfoUnavailable>(
      this, &OnlineChecker::HandleVersionInfoUnavailable));
  exceptionsManager_ = TryGetSharedObject<IExceptionHandlers>();
  if (exceptionsManager_) {
    exceptionsManager_->AddHandler({this, &OnlineChecker::HandleError},
                                   {std::string(ExcMap::UNABLE_TO_CHECK_VERSION)});
  }
  const float delay = DeployLoaderDeveloperSettings::OftenCheck ? kOftenCheckDelay : kCheckDelay;
  AddDisposable(GetSharedObject<EngineTimerManager>()->SetTimer(delay)->Subscribe(
      this, &OnlineChecker::HandleFocus));
  Update(true);
  AddDisposable(context->events.Subscribe<EngineUpdateEvent>(this, &OnlineChecker::QuickCheck));
}

void OnlineChecker::DisposeIfInitialized() {
  // The handler was registered only in the lazy modes, and only if the service was there.
  if (exceptionsManager_) exceptionsManager_->RemoveHandler({this, &OnlineChecker::HandleError});
  if (queue_) queue_->Dispose();
}

bool OnlineChecker::Lazy() const {
  return model_->mode == OnlineModel::Mode::LazyOnlineAnyNew ||
         model_->mode == OnlineModel::Mode::LazyOnlineCritOnly;
}

void OnlineChecker::QuickCheck() {
  model_->hasInternetConnection.Set(engine::Get<engine::Device>().IsOnline() &&
                                    !DeployLoaderDeveloperSettings::internetNotReachable);
}

void OnlineChecker::Update(bool) {
  if (!Lazy()) return;
  QuickCheck();
  if (model_->hasInternetConnection.Value()) CheckRemotely();
}

void OnlineChecker::CheckRemotely() {
  // The flag stays set until CheckVersion runs or the version info proves unavailable, so triggers
  // in between are dropped.
  if (!model_->assetsLoaded || checking_) return;
  checking_ = true;
  errored_ = false;
  // The previous queue may still stand at a version step that never completed, so it is disposed
  // before being replaced.
  if (queue_) queue_->Dispose();
  queue_ = std::make_unique<TaskQueue>();
  queue_->SetContext(context);
  // The forced check makes the version step ask the servers even though usable content is on the
  // device. CheckVersion is added last because it reads the remote versions which that step
  // stores.
  GetSharedObject<CheckVersionController>()->CheckNewVersion(*queue_, true);
  queue_->Add(this, &OnlineChecker::CheckVersion);
}

void OnlineChecker::CheckVersion() {
  checking_ = false;
  // Unreadable version info is reported but does not stop the queue, so this step still runs. The
  // remote versions were not renewed then and must not be judged. The flag above is cleared first,
  // so that the next trigger can check again.
  if (errored_) return;
  // The local version is kept between checks as long as the content is current, which saves
  // searching the cache folder each time.
  if (!model_->hasActualDeploy.Value() || localVersion_.empty()) {
    localVersion_ = utils_->GetLocalVersion();
  }
  model_->hasInternetConnection.Set(true);
  const std::string chosen = LoadVersionTask::ChooseVersion(*context);
  // Content newer than the servers' counts as current: local 1.6 against remote 1.5 picks 1.6,
  // which equals the local version. Local 1.5 against remote 1.6 is out of date.
  const bool current = VersionUtil::PickNew(chosen, localVersion_) == localVersion_;
  if (!current) {
    Log::Info("Deploy is out of date, local:{0}, remote:{1}, context:{2}", localVersion_, chosen,
              context->name);
    // This also stops further re-checks, since CheckRemotely does nothing until the assets count
    // as loaded again.
    model_->assetsLoaded = false;
  }
  model_->hasActualDeploy.Set(current);
}

/// The re-check's version step never completes after this, so the re-check ends here and the next
/// trigger may start another. Its report has already come to `HandleError`.
void OnlineChecker::HandleVersionInfoUnavailable() { checking_ = false; }

bool OnlineChecker::HandleError(ExceptionArgs&) {
  if (!Lazy()) return false;
  model_->hasInternetConnection.Set(false);
  // Tells the CheckVersion step of the same queue to leave the last finding alone.
  errored_ = true;
  return true;
}

void OnlineChecker::Save(bool value) {
  auto& preferences = engine::Get<engine::Preferences>();
  preferences.SetInt(DEPLOY_VERSION_KEY, value ? 1 : 0);
  preferences.SetString(CLIENT_VERSION_KEY, clientVersion_);
  // The finding has changed, so the next check must look up the local version anew.
  localVersion_.clear();
}

}  // namespace zavudu
