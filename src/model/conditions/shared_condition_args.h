#pragma once

#include <optional>
#include <string_view>

#include "tables/economy/condition_tables.h"

namespace zavudu {

class Content;
class ISharedModelManager;
class ITimeManager;

/// What a check of conditions is about. It lives no longer than the call that it is made for.
struct SharedConditionArgs {
  static SharedConditionArgs Object(const ISharedModelManager& manager,
                                    const ITimeManager& timeManager,
                                    RowRef<ConditionalObjectsEntry> conditionalObject);
  static SharedConditionArgs Condition(const ISharedModelManager& manager,
                                       const ITimeManager& timeManager,
                                       const RowRef<ConditionsEntry>& condition);
  static SharedConditionArgs EntryId(const ISharedModelManager& manager,
                                     const ITimeManager& timeManager,
                                     std::optional<int32_t> entryId, int32_t conditionTypeId);
  /// The type id is -1 when the content has no type with that key.
  static SharedConditionArgs EntryId(const ISharedModelManager& manager,
                                     const ITimeManager& timeManager, const Content& content,
                                     int32_t entryId, std::string_view conditionKey);

  /// Also takes the type and the object from the row.
  void SetCondition(const RowRef<ConditionsEntry>& row);
  void SetCondition(int32_t typeId, std::optional<int32_t> objectId);

  const ISharedModelManager& manager;
  const ITimeManager& timeManager;
  RowRef<ConditionsEntry> condition{};
  RowRef<ConditionalObjectsEntry> conditionalObject{};
  std::optional<int32_t> entryId{};
  int32_t conditionTypeId = 0;
};

}  // namespace zavudu
