/*
 * Decides whether conditions hold by comparing counted statuses with the limits in the content
 * rows. An object check walks through its sorted conditions, and each of them passes through
 * status lookup, subtraction of the starting status, comparison and finally negation. Nothing here
 * writes to the model, so the answer depends on the counters and starting points that commands
 * have stored, or on a shared tracker where no counter exists.
 */
#include "model/conditions/conditions_shared_logic_utils.h"

#include "model/conditions/shared_conditions_manager.h"
#include "model/schema/condition_models.h"
#include "model/store/shared_model_manager.h"

namespace zavudu::ConditionsSharedLogicUtils {
namespace {

using Comparison = ConditionComparisonType;

bool IsRelative(const ConditionsEntry& condition) {
  return condition.ConditionType && condition.ConditionType->Relative;
}

// A maximum below the minimum is not a range: 0 then means no upper bound, and any other value
// fails. With a minimum of 5, a maximum of 0 lets 100 pass, while a maximum of 3 rejects
// everything.
bool IsWithinUpperBound(int64_t status, const ConditionsEntry& condition) {
  if (condition.StatusMax < condition.Status) return condition.StatusMax == 0;
  switch (condition.ConditionType->ComparisonTypeMax) {
    case Comparison::LESS: return status < condition.StatusMax;
    case Comparison::LESS_OR_EQUALS: return status <= condition.StatusMax;
    default: return true;
  }
}

// With limits 5 and 10 and LESS for the maximum, MORE_OR_EQUALS accepts 5 to 9 and MORE accepts 6
// to 9. EQUALS ignores the maximum, and other comparisons never hold.
bool Meets(int64_t status, const ConditionsEntry& condition) {
  switch (condition.ConditionType->ComparisonType) {
    case Comparison::EQUALS: return status == condition.Status;
    case Comparison::MORE_OR_EQUALS:
      return status >= condition.Status && IsWithinUpperBound(status, condition);
    case Comparison::MORE:
      return status > condition.Status && IsWithinUpperBound(status, condition);
    default: return false;
  }
}

}  // namespace

bool CheckObject(const SharedConditionArgs& args) {
  const auto& conditions = args.conditionalObject->sortedConditions();
  SharedConditionArgs one = args;
  bool groupHolds = true;
  for (const auto& condition : conditions) {
    one.SetCondition(condition);
    groupHolds = groupHolds && CheckCondition(one);
    // Logic 1 closes a group, with this condition still in it. For A, B with Logic 1, and C, the
    // result is (A and B) or C. The last condition's Logic is ignored, as the final return closes
    // its group.
    if (condition->Logic != 1 || condition == conditions.back()) continue;
    if (groupHolds) return true;
    groupHolds = true;
  }
  return groupHolds;
}

bool CheckCondition(const SharedConditionArgs& args) {
  return CheckConditionStatus(args) != args.condition->Negative;
}

bool CheckConditionStatus(const SharedConditionArgs& args) {
  const ConditionsEntry& condition = *args.condition;
  const auto status = TryGetStatus(args);
  if (!status || !condition.ConditionType) return false;
  // A relative condition without a stored entry has 0 subtracted, so its full status counts.
  return Meets(*status - GetStartingStatus(condition, args.manager), condition);
}

std::optional<int64_t> TryGetStatus(const SharedConditionArgs& args) {
  // An existing counter wins even when it stands at 0; the tracker is asked only when there is
  // none.
  const auto counter = args.manager.GetNode<ConditionCounterSharedModel>(args.condition->GetId());
  return counter ? counter->Status() : SharedConditionsManager::TryGetStatus(args);
}

std::optional<int64_t> TryGetStartingStatus(const ConditionsEntry& condition,
                                            const ISharedModelManager& manager) {
  if (!IsRelative(condition)) return 0;
  const auto entry = manager.GetNode<ConditionSharedModel>(condition.Id);
  // An entry stored under another parent object counts as no entry at all.
  if (!entry || entry->ParentId() != std::to_string(condition.masterId())) return std::nullopt;
  return entry->StartingStatus();
}

int64_t GetStartingStatus(const ConditionsEntry& condition, const ISharedModelManager& manager) {
  const auto entry = manager.GetNode<ConditionSharedModel>(condition.Id);
  return entry && IsRelative(condition) ? entry->StartingStatus() : 0;
}

bool HasConditions(ContentLink<ConditionalObjectsEntry> conditionalObject) {
  return conditionalObject && conditionalObject->Conditions.HasItems();
}

}  // namespace zavudu::ConditionsSharedLogicUtils
