#include "content/deploy/content_loader_model.h"

#include "assets/files/file_holder.h"
#include "assets/files/files_manager.h"
#include "assets/files/files_manager_model.h"
#include "content/deploy/deploy_events.h"
#include "content/deploy/load_version_task.h"
#include "content/deploy/online_checker.h"
#include "content/deploy/parse_content_task.h"
#include "content/localisation/load_locale_deploy_task.h"
#include "content/localisation/localisation.h"
#include "content/patches/load_patch_tasks.h"
#include "content/store/content.h"
#include "content/store/content_map.h"
#include "core/tasks/task_queue.h"
#include "core/versions/online_model.h"
#include "core/versions/version_model.h"
#include "core/versions/version_util.h"
#include "engine/files/paths.h"
#include "foundation/io/io_utils.h"

namespace zavudu {
namespace {

std::string Text(std::string_view key, std::string_view fallback) {
  return Localisation::TryGet(key).value_or(std::string(fallback));
}

}  // namespace

ContentLoaderModel::ContentLoaderModel() = default;
ContentLoaderModel::~ContentLoaderModel() = default;

void ContentLoaderModel::Initialize() {
  AddDisposable(context->events.Subscribe<VersionInfoUnavailable>(
      this, &ContentLoaderModel::HandleVersionInfoUnavailable));
  GlobalEventsController& versions = GetSharedObject<VersionModel>()->context->events;
  AddDisposable(
      versions.Subscribe<ReportNewVersionInfo>(this, &ContentLoaderModel::HandleNewVersion));
  AddDisposable(
      versions.Subscribe<MaintenanceDetected>(this, &ContentLoaderModel::HandleMaintenance));
}

void ContentLoaderModel::Load(Ref<TaskQueue> loadDeploy) {
  if (!loadDeploy) {
    ownQueue_ = std::make_unique<TaskQueue>();
    loadDeploy = ownQueue_.get();
  }
  if (!loadDeploy->GetContext()) loadDeploy->SetContext(context);
  queue_ = loadDeploy;
  TaskQueue& queue = *loadDeploy;
  queue.DebugName = "Load deploy";
  queue.Settings.startNextOnComplete = true;

  failure_.reset();
  onlineModel_ = TryGetSharedObject<OnlineModel>();
  forceRemote_ = onlineModel_ && !onlineModel_->hasActualDeploy.Value();
  waitingForVersion_ = true;
  GetSharedObject<CheckVersionController>()->CheckNewVersion(queue, forceRemote_);
  queue.Add(this, &ContentLoaderModel::HandleVersionChosen);
  queue.Emplace<LoadDeployTask>();
  queue.Emplace<LoadLocaleDeployTask>();
  queue.Emplace<DeserializeStreamDeployTask>();
  queue.Emplace<LoadLocalPatchTask>();
  queue.Add(this, &ContentLoaderModel::RaiseDeserialized);
  queue.Emplace<BindSettingsAndContentTask>();
  queue.Add(this, &ContentLoaderModel::StopIfFailed);
  queue.Add(this, &ContentLoaderModel::SetOnlineFlags);
  queue.Emplace<ClearDeployTask>();
  queue.Add(this, &ContentLoaderModel::RaiseLoaded);
  queue.Update();
}

void ContentLoaderModel::Retry() {
  if (!queue_) return;
  queue_->Clear(false);
  Load(queue_);
}

void ContentLoaderModel::MarkFailed(std::string reason) {
  if (!failure_) failure_ = std::move(reason);
}

void ContentLoaderModel::ReleaseFiles() {
  const auto files = GetSharedObject<FilesManager>();
  for (std::shared_ptr<FileHolder>* file : {&localeFile, &deployFile}) {
    if (*file) files->Unload(*file);
    file->reset();
  }
}

void ContentLoaderModel::HandleVersionInfoUnavailable() {
  if (!waitingForVersion_) return;
  Stop(Text("UI_NoConnectionTitle", "No connection"),
       Text("UI_NoConnection", "The game could not reach its servers. Check the connection."),
       {this, &ContentLoaderModel::Retry});
}

/// The player is offered the newer client's store page as well as another try.
void ContentLoaderModel::HandleNewVersion() {
  if (!waitingForVersion_) return;
  Stop(Text("UI_NewVersionTitle", "Update required"),
       Text("UI_NewVersion", "A newer version of the game is needed to play."),
       {this, &ContentLoaderModel::Retry}, {}, GetSharedObject<VersionModel>()->newVersionUrl);
}

/// Testers may go on through the maintenance, and their button says so; everybody else may try
/// again later.
void ContentLoaderModel::HandleMaintenance() {
  if (!waitingForVersion_) return;
  const std::string title = Text("UI_MaintenanceTitle", "Maintenance");
  const std::string message =
      Text("UI_Maintenance", "The servers are under maintenance. Please try again later.");
  if (!MaintenanceDetected::testMode)
    return Stop(title, message, {this, &ContentLoaderModel::Retry});
  Stop(title, message, MaintenanceDetected::testModeCallback, Text("UI_PlayAnyway", "Play anyway"));
}

void ContentLoaderModel::Stop(std::string title, std::string message, Action retry,
                              std::string retryText, std::string updateUrl) {
  DeployLoadStopped::title = std::move(title);
  DeployLoadStopped::message = std::move(message);
  DeployLoadStopped::retryText =
      retryText.empty() ? Text("UI_Retry", "Try again") : std::move(retryText);
  DeployLoadStopped::retry = std::move(retry);
  DeployLoadStopped::updateUrl = std::move(updateUrl);
  DeployLoadStopped::updateText = Text("UI_Update", "Update");
  context->events.Invoke<DeployLoadStopped>();
}

void ContentLoaderModel::DisposeIfInitialized() {
  if (context->content) ContentMap::Unbind(*context->content);
}

void ContentLoaderModel::RaiseDeserialized() { context->events.Invoke<DeployDeserialized>(); }

/// The store is empty or partial: nothing may go on as if the content were there, and the version
/// must not count as held, so its cached content file goes and a retry takes the newest whole one.
void ContentLoaderModel::StopIfFailed() {
  if (!failure_) return;
  queue_->Clear(true);
  Log::Error("The content of version {0} could not be loaded: {1}",
             GetSharedObject<VersionModel>()->deployVersion, *failure_);
  DeleteCachedContentFile();
  ReleaseFiles();
  context->content->Clear();
  Stop(Text("UI_ContentLoadFailedTitle", "No game content"),
       Text("UI_ContentLoadFailed", "The game content could not be loaded. Try again."),
       {this, &ContentLoaderModel::Retry});
}

/// Only the content file goes: the version's language file and the bundles that other versions
/// share stay, and without its content file the folder no longer counts as a held version.
void ContentLoaderModel::DeleteCachedContentFile() {
  const std::string url =
      VersionUtil::GetSettingsUrl(GetSharedObject<VersionModel>()->deployVersion);
  if (url.empty()) return;
  const std::string file =
      engine::PathInside(GetSharedObject<FilesManagerModel>()->CacheFolder, url);
  try {
    IOUtils::DeleteFile(file);
  } catch (const std::exception& error) {
    Exc::Report(ExcMap::RUNTIME_ERROR, "Unable to delete " + file, error);
  }
}

void ContentLoaderModel::SetOnlineFlags() {
  if (!onlineModel_) return;
  onlineModel_->assetsLoaded = true;
  if (forceRemote_) {
    onlineModel_->hasActualDeploy.Set(true);
  } else if (const auto checker = TryGetSharedObject<OnlineChecker>()) {
    checker->Update(false);
  }
}

void ContentLoaderModel::RaiseLoaded() { context->events.Invoke<DeployLoaded>(); }

}  // namespace zavudu
