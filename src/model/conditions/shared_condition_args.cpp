/*
 * Builds the argument record that condition checks pass around, starting from an object, a
 * condition row, or a type with an optional object id. The manager and the time manager are held
 * by reference, so both must outlive the record. The factories fill only what they are given, and
 * the two `SetCondition` overloads keep type and object id in step.
 */
#include "model/conditions/shared_condition_args.h"

#include "tables/economy/conditions_content_utils.h"

namespace zavudu {

SharedConditionArgs SharedConditionArgs::Object(const ISharedModelManager& manager,
                                                const ITimeManager& timeManager,
                                                RowRef<ConditionalObjectsEntry> conditionalObject) {
  // The condition stays empty here; `CheckObject` sets it on its own copy for each condition in
  // turn.
  return {.manager = manager,
          .timeManager = timeManager,
          .conditionalObject = std::move(conditionalObject)};
}

SharedConditionArgs SharedConditionArgs::Condition(const ISharedModelManager& manager,
                                                   const ITimeManager& timeManager,
                                                   const RowRef<ConditionsEntry>& condition) {
  SharedConditionArgs args{manager, timeManager};
  args.SetCondition(condition);
  return args;
}

SharedConditionArgs SharedConditionArgs::EntryId(const ISharedModelManager& manager,
                                                 const ITimeManager& timeManager,
                                                 std::optional<int32_t> entryId,
                                                 int32_t conditionTypeId) {
  SharedConditionArgs args{manager, timeManager};
  args.SetCondition(conditionTypeId, entryId);
  return args;
}

SharedConditionArgs SharedConditionArgs::EntryId(const ISharedModelManager& manager,
                                                 const ITimeManager& timeManager,
                                                 const Content& content, int32_t entryId,
                                                 std::string_view conditionKey) {
  return EntryId(manager, timeManager, entryId,
                 ConditionsContentUtils::GetTypeId(conditionKey, content));
}

// The row must not be null, because its type and object are read at once.
void SharedConditionArgs::SetCondition(const RowRef<ConditionsEntry>& row) {
  condition = row;
  SetCondition(row->ConditionType.Id(), row->ObjectId);
}

// Leaves `condition` as it was. A record made from a type id alone thus has no row, and cannot go
// to `CheckCondition`, which dereferences it.
void SharedConditionArgs::SetCondition(int32_t typeId, std::optional<int32_t> objectId) {
  conditionTypeId = typeId;
  entryId = objectId;
}

}  // namespace zavudu
