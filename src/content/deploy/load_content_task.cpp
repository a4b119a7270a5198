/*
 * Implements the fetch and clear steps of the load chain. A fetch step gets an address from its
 * subclass, hands it to the files manager and, once called back, gives the file to the subclass
 * and completes. The result lies in the shared ContentLoaderModel, where a missing content file is
 * marked as a failure instead of holding up the chain.
 */
#include "content/deploy/load_content_task.h"

#include "assets/files/file_holder.h"
#include "assets/files/files_manager.h"
#include "content/deploy/content_loader_model.h"
#include "core/errors/log_reporter_model.h"
#include "core/versions/version_model.h"
#include "core/versions/version_util.h"

namespace zavudu {

void LoadContentTask::OnInit() {
  versionModel_ = GetSharedObject<VersionModel>();
  model_ = GetSharedObject<ContentLoaderModel>();
  filesManager_ = GetSharedObject<FilesManager>();
}

void LoadDeployTaskBase::Start() {
  const std::string url = GetUrl();
  // Without an address the callback is run directly with a null file, so the step still completes
  // and the subclass can record the failure.
  if (url.empty()) return HandleDeployLoaded(nullptr);
  LoadFileArgs args(url, FileType::Bytes);
  args.syncCache = true;
  args.callback = {this, &LoadDeployTaskBase::HandleDeployLoaded};
  filesManager_->AddLoadTask(std::move(args));
}

void LoadDeployTaskBase::HandleDeployLoaded(const std::shared_ptr<FileHolder>& file) {
  // The subclass must store the file first, because completing lets the next step run and read it.
  OnComplete(file);
  Complete();
}

std::string LoadDeployTask::GetUrl() {
  const std::string& version = versionModel_->deployVersion;
  Log::Info("Content Version: {0}", version);
  LogReporterModel::Set("deploy_version", version);
  return version.empty() ? "" : VersionUtil::GetSettingsUrl(version);
}

void LoadDeployTask::OnComplete(const std::shared_ptr<FileHolder>& file) {
  model_->deployFile = file;
  if (!file || !file->loadedBytes || file->loadedBytes->empty()) {
    model_->MarkFailed("The content file could not be fetched");
  }
}

void ClearDeployTask::Start() {
  model_->ReleaseFiles();
  Complete();
}

}  // namespace zavudu
