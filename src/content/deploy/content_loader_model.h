#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/context/context_instance.h"

namespace zavudu {

class FileHolder;
class OnlineModel;
class TaskQueue;

/// Builds the deploy load chain of "Permanent" and holds the downloaded files until the content is
/// bound: version, maintenance, content file, language file, parse, local patch,
/// `DeployDeserialized`, bind, online flags, clear, `DeployLoaded`. A content file that cannot be
/// fetched or read stops the chain after the bind step with `DeployLoadStopped`, leaving the online
/// flags alone.
class ContentLoaderModel : public SharedObjectWithDisposeFlagCheck {
 public:
  ContentLoaderModel();
  ~ContentLoaderModel() override;

  /// Appends the chain to `loadDeploy` and starts it; returns at once. Without a queue the model
  /// makes one of its own; a queue without a context gets the model's.
  void Load(Ref<TaskQueue> loadDeploy = {});
  /// Runs the chain again, in the same queue, after it has stopped.
  void Retry();

  /// The content file of this run could not be fetched or read. Called by the steps.
  void MarkFailed(std::string reason);
  bool Failed() const { return failure_.has_value(); }
  /// Unloads both files.
  void ReleaseFiles();

  /// Set by the content-file step; released by the clear step.
  std::shared_ptr<FileHolder> deployFile;
  /// Set by the language step; released by the clear step.
  std::shared_ptr<FileHolder> localeFile;

 protected:
  /// Unbinds the store of the context.
  void DisposeIfInitialized() override;

 private:
  void Initialize() override;
  void HandleVersionChosen() { waitingForVersion_ = false; }
  void HandleVersionInfoUnavailable();
  void HandleNewVersion();
  void HandleMaintenance();
  void RaiseDeserialized();
  void StopIfFailed();
  void SetOnlineFlags();
  void RaiseLoaded();
  void DeleteCachedContentFile();
  /// Raises `DeployLoadStopped`; an empty `retryText` is "Try again".
  void Stop(std::string title, std::string message, Action retry, std::string retryText = {},
            std::string updateUrl = {});

  std::unique_ptr<TaskQueue> ownQueue_;
  Ref<TaskQueue> queue_;
  bool forceRemote_ = false;
  Ref<OnlineModel> onlineModel_;
  std::optional<std::string> failure_;
  /// The chain's version and maintenance steps have not yet let it go on.
  bool waitingForVersion_ = false;
};

}  // namespace zavudu
