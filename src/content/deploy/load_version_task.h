#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/deploy/load_content_task.h"
#include "core/events/global_events_controller.h"

namespace zavudu {

class ITaskQueue;
struct ContentBundleInfo;
struct ContentVersionInfo;

/// Every address of the version info failed; raised on the bus of the asking step's context.
struct VersionInfoUnavailable : GlobalEvent {};

/// Decides which content version to load: the one on the device when it may be trusted, else the
/// one that the version info names, which also gives the content hostings, the tree patch and this
/// build's record (a newer client required, maintenance). When every address fails the step
/// reports "UNABLE_TO_CHECK_VERSION", raises `VersionInfoUnavailable` and does not complete.
class LoadVersionTask final : public LoadContentTask {
 public:
  static constexpr char COMMON_VERSION_INFO_FILE_NAME[] = "versions.info";

  /// `forceRemote` asks the servers even when local content could be used.
  explicit LoadVersionTask(bool forceRemote) : forceRemote_(forceRemote) {}

  /// The critical version in `LazyOnlineCritOnly`, else the newest.
  static std::string ChooseVersion(Context& context);

  void Start() override;

 private:
  bool TryGetCachedVersion();
  void StartLoad();
  void HandleLoaded(const std::shared_ptr<FileHolder>& file);
  void TryCheckVersion(const std::string& text);
  void ChooseDeployVersion();
  const ContentBundleInfo* GetVersion(const ContentVersionInfo& info) const;
  void ApplyVersionInfo(const ContentBundleInfo& bundle);
  void ApplyDebugMaintenance();

  bool forceRemote_;
  bool loaded_ = false;
  std::vector<std::string> urlsList_;
  std::shared_ptr<FileHolder> versionFile_;
};

/// Stops the start for maintenance or a required update; otherwise lets the chain go on.
class CheckMaintenanceTask final : public LoadContentTask {
 public:
  void Start() override;
};

/// Puts the version and maintenance steps into a queue; for the chain and for the re-checks.
class CheckVersionController : public SharedObjectWithDisposeFlagCheck {
 public:
  void CheckNewVersion(ITaskQueue& localQueue, bool forceRemote);
};

}  // namespace zavudu
