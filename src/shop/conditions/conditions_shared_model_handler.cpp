/*
 * Keeps two maps in step with the player model: counters by key, and for each key the active
 * objects whose conditions read it. Model callbacks queue changed counters and objects as dirty
 * and call the controller's TryUpdate, which comes back through UpdateObjects when updates are
 * allowed. There dirty counters turn into object ids, and the objects are checked and told the
 * result. Removing an object can leave counters without users, which are queued for the
 * controller. SetController must come before ManageModel, because the callbacks use the controller
 * unchecked.
 */
#include "shop/conditions/conditions_shared_model_handler.h"

#include <algorithm>

#include "content/store/content.h"
#include "core/time/time_manager.h"
#include "foundation/text/strings.h"
#include "model/conditions/conditions_shared_logic_utils.h"
#include "model/store/shared_model_manager.h"
#include "shop/conditions/conditions_trackers_controller.h"

namespace zavudu {

// A type without objects drops the condition's ObjectId, so all its conditions share one counter:
// type 5 with ObjectId 9 gives {5, 0}, while a per-object type gives {5, 9}.
ConditionsSharedModelHandler::CacheKey ConditionsSharedModelHandler::KeyOf(
    const ConditionsEntry& condition) {
  const RowRef<ConditionTypesEntry> type = condition.type();
  const bool perObject = type && type->HasObjectId();
  return {condition.ConditionType.Id(), perObject ? condition.ObjectId : 0};
}

// Must normalise the object id exactly as the overload above does, or a counter would not meet its
// conditions in objectsCache_.
ConditionsSharedModelHandler::CacheKey ConditionsSharedModelHandler::KeyOf(
    const ConditionCounterSharedModel& counter) {
  const ContentLink<ConditionTypesEntry> type = counter.ConditionTypeId();
  const bool perObject = type && type->HasObjectId();
  return {counter.ConditionTypeId(), perObject ? counter.ObjectId() : 0};
}

void ConditionsSharedModelHandler::Initialize() {
  manager_ = GetSharedObject<ISharedModelManager>();
  timeManager_ = GetSharedObject<ITimeManager>();
}

void ConditionsSharedModelHandler::DisposeIfInitialized() {
  for (const auto& [key, subscription] : counterSubscriptions_) subscription.Dispose();
  counterSubscriptions_.clear();
  countersCache_.clear();
  objectsCache_.clear();
  obsoleteCounters.clear();
  dirtyCounters_.clear();
  dirtyObjects_.clear();
}

void ConditionsSharedModelHandler::ManageModel() {
  // Counters come first, so that those delivered at once are in countersCache_ before
  // ManageObjectConditions looks for missing ones.
  context->AddDisposable(manager_->GetNodes<ConditionCounterSharedModel>().ManageNowAndNew(
      this, &Self::ManageCounters));
  context->AddDisposable(manager_->GetNodes<ConditionalObjectSharedModel>().ManageNowAndNew(
      this, &Self::ManageObjects));
}

void ConditionsSharedModelHandler::ManageCounters(const Counter& counter, bool removed) {
  if (!counter) return;
  const CacheKey key = KeyOf(*counter);
  // One status subscription per counter, which goes with the counter.
  if (const auto old = counterSubscriptions_.find(key); old != counterSubscriptions_.end()) {
    old->second.Dispose();
    counterSubscriptions_.erase(old);
  }
  if (removed) {
    countersCache_.erase(key);
    return;
  }
  countersCache_[key] = counter;
  // The counter's own event keeps the callback; a shared pointer there would keep the counter
  // alive through itself.
  const std::weak_ptr<ConditionCounterSharedModel> weak = counter;
  counterSubscriptions_[key] = counter->StatusChangedEvent().Subscribe(this, [this, weak] {
    if (const auto live = weak.lock()) HandleCounter(live);
  });
  // A counter that has just appeared matters as much as a changed one: objects checked without it
  // must be checked again.
  HandleCounter(counter);
}

void ConditionsSharedModelHandler::HandleCounter(const Counter& counter) {
  dirtyCounters_.push_back(counter);
  trackersController_->TryUpdate();
}

void ConditionsSharedModelHandler::ManageObjects(
    const std::shared_ptr<ConditionalObjectSharedModel>& entry, bool removed) {
  if (!entry) return;
  const RowRef<ConditionalObjectsEntry> row = entry->ConditionalObjectsEntry();
  if (!row) return;
  if (removed) {
    RemoveObject(*row);
  } else if (!row->sortedConditions().empty()) {
    ManageObjectConditions(*entry, row);
  }
  MarkObjectDirty(row->Id);
  trackersController_->TryUpdate();
}

// Unlists the object first and then scans the model's counters, because IsUsed reads
// objectsCache_. Two conditions with the same key do no harm: the second finds no entry or nothing
// to erase.
void ConditionsSharedModelHandler::RemoveObject(const ConditionalObjectsEntry& row) {
  for (const auto& condition : row.sortedConditions()) {
    const auto found = objectsCache_.find(KeyOf(*condition));
    if (found == objectsCache_.end()) continue;
    std::erase_if(found->second, [&](const auto& cached) { return cached->Id == row.Id; });
    if (found->second.empty()) objectsCache_.erase(found);
  }
  for (const auto& counter : manager_->GetNodes<ConditionCounterSharedModel>().Values()) {
    // The mark keeps a counter from entering the queue twice before UpdateStatuses deals with it.
    if (counter->MarkedForRemove || IsUsed(*counter)) continue;
    counter->MarkedForRemove = true;
    obsoleteCounters.push_back(counter);
  }
}

// Lists the object under each of its counters, asks trackers for counters missing from the cache,
// and compares the relative conditions with the model's child nodes. With two relative conditions
// and one child, 2 != 1 makes the controller send the activation again.
void ConditionsSharedModelHandler::ManageObjectConditions(
    const ConditionalObjectSharedModel& entry, const RowRef<ConditionalObjectsEntry>& row) {
  const auto children = manager_->GetChildren<ConditionSharedModel>(entry.Id());
  size_t relative = 0;
  bool matching = true;
  for (const auto& condition : row->sortedConditions()) {
    auto& cached = objectsCache_[KeyOf(*condition)];
    if (std::ranges::none_of(cached, [&](const auto& other) { return other->Id == row->Id; }))
      cached.push_back(row);
    if (!countersCache_.contains(KeyOf(*condition))) trackersController_->TryActualize(*condition);
    const RowRef<ConditionTypesEntry> type = condition->type();
    if (!type || !type->Relative) continue;
    ++relative;
    // Equal numbers are not enough: each relative condition needs its own child, of the same type.
    const auto child = manager_->GetNode<ConditionSharedModel>(condition->Id);
    matching &= child && child->ConditionTypeId() == condition->ConditionType.Id();
  }
  if (!matching || relative != children.size()) trackersController_->SyncActivatedObject(row, true);
}

void ConditionsSharedModelHandler::MarkObjectDirty(int32_t conditionalObjectId) {
  if (std::ranges::find(dirtyObjects_, conditionalObjectId) == dirtyObjects_.end())
    dirtyObjects_.push_back(conditionalObjectId);
}

bool ConditionsSharedModelHandler::UpdateObjects() {
  bool worked = false;
  while (!dirtyCounters_.empty()) {
    const Counter counter = dirtyCounters_.front();
    dirtyCounters_.pop_front();
    worked = true;
    const auto found = objectsCache_.find(KeyOf(*counter));
    if (found == objectsCache_.end()) continue;
    for (const auto& row : std::vector(found->second)) MarkObjectDirty(row->Id);
  }
  // Ids are popped before SetFulfilled, so an object marked again during that call is handled in
  // this same loop.
  while (!dirtyObjects_.empty()) {
    const int32_t id = dirtyObjects_.front();
    dirtyObjects_.pop_front();
    worked = true;
    const RowRef<ConditionalObjectsEntry> row = context->content->Get<ConditionalObjectsEntry>(id);
    if (row) row->SetFulfilled(CheckObject(row));
  }
  return worked;
}

bool ConditionsSharedModelHandler::IsUsed(const ConditionCounterSharedModel& counter) const {
  const auto found = objectsCache_.find(KeyOf(counter));
  return found != objectsCache_.end() && !found->second.empty();
}

void ConditionsSharedModelHandler::ClearCache(int32_t conditionTypeId, int32_t objectId) {
  countersCache_.erase({conditionTypeId, objectId});
}

int64_t ConditionsSharedModelHandler::GetStatusFromCache(int32_t conditionTypeId,
                                                         int32_t objectId) const {
  const auto found = countersCache_.find({conditionTypeId, objectId});
  return found == countersCache_.end() ? 0 : found->second->Status();
}

// A relative condition with counter 120 and starting status 100 gives 20; without a starting
// status it gives 0, not 120.
int64_t ConditionsSharedModelHandler::GetStatus(const ConditionsEntry& condition) const {
  const auto found = countersCache_.find(KeyOf(condition));
  if (found == countersCache_.end()) return 0;
  const RowRef<ConditionTypesEntry> type = condition.type();
  if (!type || !type->Relative) return found->second->Status();
  const auto start = ConditionsSharedLogicUtils::TryGetStartingStatus(condition, *manager_);
  return start ? found->second->Status() - *start : 0;
}

bool ConditionsSharedModelHandler::CheckCondition(const RowRef<ConditionsEntry>& condition) const {
  return ConditionsSharedLogicUtils::CheckCondition(
      SharedConditionArgs::Condition(*manager_, *timeManager_, condition));
}

bool ConditionsSharedModelHandler::CheckObject(
    const RowRef<ConditionalObjectsEntry>& object) const {
  if (object->sortedConditions().empty()) return true;
  return ConditionsSharedLogicUtils::CheckObject(
      SharedConditionArgs::Object(*manager_, *timeManager_, object));
}

std::string ConditionsSharedModelHandler::GetTitle(const ConditionsEntry& condition) const {
  std::string text = condition.Description;
  if (text.empty() && condition.type()) text = condition.type()->Title;
  // Progress is capped at the goal, so 15 of 10 reads as 10; there is no lower cap.
  const int64_t count = std::min<int64_t>(GetStatus(condition), condition.Status);
  text = ReplaceAll(text, "%objectId%", trackersController_->GetObjectName(condition));
  text = ReplaceAll(text, "%status%", std::to_string(condition.Status));
  return ReplaceAll(text, "%count%", std::to_string(count));
}

}  // namespace zavudu
