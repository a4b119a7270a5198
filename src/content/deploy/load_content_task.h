#pragma once

#include <memory>
#include <string>

#include "core/tasks/task.h"

namespace zavudu {

class ContentLoaderModel;
class FileHolder;
class FilesManager;
class VersionModel;

/// A step of the load chain, with the services that the steps share; missing ones are made.
class LoadContentTask : public AsynchronousTask {
 protected:
  void OnInit() override;

  Ref<VersionModel> versionModel_;
  Ref<ContentLoaderModel> model_;
  Ref<FilesManager> filesManager_;
};

/// Fetches one deploy file of the current content version through the files manager, from the
/// default hostings. It completes once the files manager has called back, with or without bytes.
class LoadDeployTaskBase : public LoadContentTask, public ILoadTask {
 public:
  void Start() override;

 protected:
  /// The file's address relative to the hostings; empty when there is none to fetch.
  virtual std::string GetUrl() = 0;
  /// `file` may be null, or hold no bytes.
  virtual void OnComplete(const std::shared_ptr<FileHolder>& file) = 0;

 private:
  void HandleDeployLoaded(const std::shared_ptr<FileHolder>& file);
};

/// Fetches the content file into `ContentLoaderModel::deployFile`.
class LoadDeployTask final : public LoadDeployTaskBase {
 protected:
  std::string GetUrl() override;
  void OnComplete(const std::shared_ptr<FileHolder>& file) override;
};

/// Releases both deploy files.
class ClearDeployTask final : public LoadContentTask {
 public:
  void Start() override;
};

}  // namespace zavudu
