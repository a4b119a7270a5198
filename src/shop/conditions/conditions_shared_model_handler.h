#pragma once

#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/context/context_instance.h"
#include "model/schema/condition_models.h"
#include "tables/economy/condition_tables.h"

namespace zavudu {

class ConditionsTrackersController;
class ISharedModelManager;
class ITimeManager;

/// Follows the counters and the active conditional objects of the player model, and evaluates
/// again the objects whose counters changed. Lives beside `ConditionsTrackersController`.
class ConditionsSharedModelHandler final : public SharedObjectWithDisposeFlagCheck {
 public:
  using Counter = std::shared_ptr<ConditionCounterSharedModel>;
  /// (condition type id, object id); the object id is 0 for types without objects.
  using CacheKey = std::pair<int32_t, int32_t>;

  static CacheKey KeyOf(const ConditionsEntry& condition);
  static CacheKey KeyOf(const ConditionCounterSharedModel& counter);

  void SetController(ConditionsTrackersController& controller) {
    trackersController_ = &controller;
  }

  /// Starts following the model; the subscriptions belong to the context.
  void ManageModel();
  /// Evaluates what is dirty; answers whether anything was.
  bool UpdateObjects();
  /// Queues the object for the next `UpdateObjects`, once.
  void MarkObjectDirty(int32_t conditionalObjectId);

  /// Whether some active object still uses the counter.
  bool IsUsed(const ConditionCounterSharedModel& counter) const;
  void ClearCache(int32_t conditionTypeId, int32_t objectId);

  /// The counter's status, 0 without one.
  int64_t GetStatusFromCache(int32_t conditionTypeId, int32_t objectId) const;
  /// Relative conditions count from their starting status.
  int64_t GetStatus(const ConditionsEntry& condition) const;
  bool CheckCondition(const RowRef<ConditionsEntry>& condition) const;
  bool CheckObject(const RowRef<ConditionalObjectsEntry>& object) const;
  /// The condition's description, or its type's title, with "%objectId%", "%status%" and
  /// "%count%" filled in.
  std::string GetTitle(const ConditionsEntry& condition) const;

  /// Counters that no active object uses any more, oldest first.
  std::deque<Counter> obsoleteCounters;

 protected:
  void Initialize() override;
  void DisposeIfInitialized() override;

 private:
  using Self = ConditionsSharedModelHandler;

  void ManageCounters(const Counter& counter, bool removed);
  void HandleCounter(const Counter& counter);
  void ManageObjects(const std::shared_ptr<ConditionalObjectSharedModel>& entry, bool removed);
  void RemoveObject(const ConditionalObjectsEntry& row);
  void ManageObjectConditions(const ConditionalObjectSharedModel& entry,
                              const RowRef<ConditionalObjectsEntry>& row);

  ConditionsTrackersController* trackersController_ = nullptr;
  std::map<CacheKey, Counter> countersCache_;
  /// By counter: the subscription to its status.
  std::map<CacheKey, Subscription> counterSubscriptions_;
  std::deque<Counter> dirtyCounters_;
  std::deque<int32_t> dirtyObjects_;
  std::map<CacheKey, std::vector<RowRef<ConditionalObjectsEntry>>> objectsCache_;
  Ref<ITimeManager> timeManager_;
  Ref<ISharedModelManager> manager_;
};

}  // namespace zavudu
