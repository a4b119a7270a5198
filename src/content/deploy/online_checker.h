#pragma once

#include <optional>
#include <string>

#include "core/context/context_instance.h"
#include "core/tasks/task_queue.h"

namespace zavudu {

class IExceptionHandlers;
class LocalDeployUtils;
class OnlineModel;
struct ExceptionArgs;

/// Keeps `OnlineModel::hasInternetConnection` in step with the device every frame and, in the lazy
/// modes, asks the servers in the background whether the held content is still current: after
/// loading, on every focus change and once ten minutes on. An out-of-date finding sets
/// `hasActualDeploy` false, which outlives a restart of the same client version. A service of
/// "Permanent".
class OnlineChecker : public SharedObjectWithDisposeFlagCheck {
 public:
  static constexpr char DEPLOY_VERSION_KEY[] = "OnlineChecker_hasActualDeploy";
  static constexpr char CLIENT_VERSION_KEY[] = "OnlineChecker_lastClientVersion";

  OnlineChecker();
  ~OnlineChecker() override;

  /// A quick reachability check, then a re-check when the device is online. Nothing in the modes
  /// `Online` and `Offline`.
  void Update(bool assumeBest);
  void QuickCheck();
  /// Starts a background re-check unless the content is not loaded or one is under way.
  void CheckRemotely();
  /// For the key "UNABLE_TO_CHECK_VERSION": in the lazy modes the device counts as offline and the
  /// report as handled.
  bool HandleError(ExceptionArgs& args);

 protected:
  void Initialize() override;
  void DisposeIfInitialized() override;

 private:
  void CheckVersion();
  void HandleFocus() { Update(false); }
  void HandleVersionInfoUnavailable();
  void Save(bool value);
  bool Lazy() const;

  Ref<OnlineModel> model_;
  bool checking_ = false;
  bool errored_ = false;
  std::unique_ptr<LocalDeployUtils> utils_;
  std::string localVersion_;
  std::string clientVersion_;
  /// Set while `HandleError` is registered with it.
  Ref<IExceptionHandlers> exceptionsManager_;
  /// The queue of the re-check under way.
  std::unique_ptr<TaskQueue> queue_;
};

}  // namespace zavudu
