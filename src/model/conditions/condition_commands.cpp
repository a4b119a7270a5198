/*
 * Holds the rules for activating and deactivating conditional objects and for updating the
 * counters that their conditions are measured by. Activation stores a starting status for each
 * relative condition and a node that marks the object as active. Deactivation takes away only that
 * node. For both, validation goes through the whole id list before anything is written, and
 * execution relies on it when it dereferences the rows.
 */
#include "model/conditions/condition_commands.h"

#include "foundation/text/format.h"
#include "model/schema/condition_models.h"
#include "tables/economy/condition_tables.h"
#include "tables/economy/conditions_content_utils.h"

namespace zavudu {
namespace {

using ObjectLink = ContentLink<ConditionalObjectsEntry>;

std::string NotDefined(int32_t id) { return Format("Conditional object {0} not defined! ", id); }

// Stores the counter's present status as the point to count from. With a counter at 7 the entry
// starts at 7, so a later 9 is judged as 2. Without a counter, or with one at 0 or below, the
// entry keeps its default start. A fresh entry is set under the condition's id each time, so
// activating again restarts the count.
void StartRelativeCondition(ISharedModelManager& manager, const ConditionsEntry& condition) {
  const auto entry = std::make_shared<ConditionSharedModel>(std::to_string(condition.Id));
  const auto counter = manager.GetNode<ConditionCounterSharedModel>(condition.GetId());
  if (counter && counter->Status() > 0) entry->SetStartingStatus(counter->Status());
  entry->SetConditionTypeId(condition.ConditionType.Id());
  entry->SetConditionId(condition.Id);
  entry->SetConditionalObjectId(std::to_string(condition.masterId()));
  manager.GetNodes<ConditionSharedModel>().Set(entry->Id(), entry);
}

void Activate(ISharedModelManager& manager, const ConditionalObjectsEntry& row) {
  // An object without conditions gets no node here, and deactivation refuses an object that has
  // none.
  if (row.Conditions.NullOrEmpty()) return;
  for (const auto& condition : row.Conditions) {
    // A condition whose type row is missing is passed over like one that is not relative.
    const auto type = condition->type();
    if (type && type->Relative) StartRelativeCondition(manager, *condition);
  }
  manager.GetNodes<ConditionalObjectSharedModel>().GetOrAddNew(
      std::to_string(row.Id), [&](const std::string& key) {
        auto object = std::make_shared<ConditionalObjectSharedModel>(key);
        object->SetConditionalObjectId(row.Id);
        return object;
      });
}

}  // namespace

bool ActivateConditionalObjectCommandController::Validate(ExceptionArgs& exception) {
  for (const int32_t id : command.ids) {
    if (!ObjectLink(id)) return Refuse(exception, NotDefined(id), ExcMap::CONTENT_MISSING_DATA);
  }
  return true;
}

void ActivateConditionalObjectCommandController::Execute() {
  for (const int32_t id : command.ids) Activate(Manager(), *ObjectLink(id));
}

bool DeactivateConditionalObjectCommandController::Validate(ExceptionArgs& exception) {
  for (const int32_t id : command.ids) {
    if (!ObjectLink(id)) return Refuse(exception, NotDefined(id), ExcMap::CONTENT_MISSING_DATA);
    if (!Manager().GetNode<ConditionalObjectSharedModel>(id)) {
      return Refuse(exception, Format("Conditional object {0} not active!", id),
                    ExcMap::SHARED_OBJECT_ERROR);
    }
  }
  return true;
}

// The starting statuses stored by `Activate` stay in the model; the next activation overwrites
// them.
void DeactivateConditionalObjectCommandController::Execute() {
  auto& objects = Manager().GetNodes<ConditionalObjectSharedModel>();
  for (const int32_t id : command.ids) objects.Remove(std::to_string(id));
}

std::string ConditionStatus::ToString() const {
  return Format("ConditionStatus Status: {0}, EntryId: {1}, TypeId: {2}, Remove: {3}", Status,
                EntryId, TypeId, Remove);
}

// Applies the statuses in list order, so when two share a type and an object, the later one wins.
// There is no validation step of its own: an empty list is accepted and changes nothing.
void SetConditionStatusCommandController::Execute() {
  auto& counters = Manager().GetNodes<ConditionCounterSharedModel>();
  for (const ConditionStatus& status : command.statuses) {
    const std::string key = ConditionsContentUtils::GetKey(status.TypeId, status.EntryId);
    if (status.Remove) {
      counters.Remove(key);
      continue;
    }
    // A new counter is filled before it is added, so that those who hear of it see its status.
    auto counter = Manager().GetNode<ConditionCounterSharedModel>(key);
    if (!counter) counter = std::make_shared<ConditionCounterSharedModel>(key);
    counter->SetObjectId(status.EntryId);
    counter->SetConditionTypeId(status.TypeId);
    Log::Info("SetConditionStatus for {0}: {1}", key, status.Status);
    counter->SetStatus(status.Status);
    counters.Set(key, counter);
  }
}

}  // namespace zavudu
