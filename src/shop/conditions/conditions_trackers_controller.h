#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/context/context_instance.h"
#include "foundation/collections/ordered_map.h"
#include "shop/conditions/condition_status.h"
#include "shop/conditions/status_tracker_holder.h"

namespace zavudu {

class ConditionsSharedModelHandler;
class ISharedCommandsManager;
class ISharedModelManager;
class ITimeManager;
class SharedLogicCommandsQueue;
struct SharedCommand;

/// Turns the statuses of the trackers into counters of the player model and tells the providers
/// whether their conditional objects hold. A service of "Permanent", inert until `Start`.
///
/// Only one batch of its own commands is in flight at a time: while one is, and while any command
/// runs, a pass is refused and retried after the next command.
class ConditionsTrackersController final : public SharedObjectWithDisposeFlagCheck {
 public:
  /// Once, after the save is in and `GameLoadedGlobalEvent` was raised.
  void Start();
  void TryUpdate();
  /// Asks the tracker of the row's type to publish the row's object again.
  void TryActualize(const ConditionsEntry& condition);
  /// Activates the object in the model when it is not (or when `refresh`), then tells a bound
  /// handler its first result.
  void SyncActivatedObject(const RowRef<ConditionalObjectsEntry>& row, bool refresh);

  /// Empty when the type has no tracker.
  std::string GetObjectName(const ConditionsEntry& condition) const;
  bool IsCounterCondition(const ConditionsEntry& condition) const;
  int64_t GetStatusFromCache(const ContentLink<ConditionTypesEntry>& type,
                             std::optional<int32_t> entryId) const;

  /// Takes a status from a tracker's holder.
  void HandleStatusChanged(const ConditionStatusChangedArgs& args);

  Event<> Started;
  Event<> Updated;

 protected:
  void Initialize() override;
  void DisposeIfInitialized() override;

 private:
  using Self = ConditionsTrackersController;

  void CreateProviders();
  void CreateTrackers();
  void HandleCommandExecuted();
  void HandleOwnCommand();
  void HandleActivated(int32_t id, const std::any& obj,
                       const ConditionalObjectFulfilledHandler& handler);
  void HandleDeactivated(int32_t id);
  bool UpdateStatuses();
  ConditionStatusState ActualizeStatus(const ConditionStatusChangedArgs& args) const;
  void DisposeSteps(int& step);

  bool allowUpdate_ = false;
  bool started_ = false;
  std::vector<RowRef<ConditionalObjectsEntry>> objectsToFulfill_;
  std::deque<ConditionStatusChangedArgs> pendingStatuses_;
  int responsePending_ = 0;
  Ref<ISharedCommandsManager> sharedCommandsManager_;
  Ref<ConditionsSharedModelHandler> sharedModelHandler_;
  Ref<SharedLogicCommandsQueue> queue_;
  std::vector<std::unique_ptr<IConditionalObjectProvider>> providers_;
  std::vector<Subscription> providerSubscriptions_;
  OrderedMap<std::string, std::unique_ptr<StatusTrackerHolder>> trackers_;
  std::map<const IConditionStatusTracker*, StatusTrackerHolder*> trackersByTracker_;
  std::vector<Subscription> trackerSubscriptions_;
  std::vector<Subscription> commandSubscriptions_;
  bool updatePending_ = false;
  Ref<ITimeManager> timeManager_;
  Ref<ISharedModelManager> manager_;
};

}  // namespace zavudu
