/*
 * Builds the string key of a counter from a condition type and an object id, and finds a type by
 * its key. The overload for a condition row decides whether the object id counts and passes 0 when
 * it does not; the other overload turns 0 into the bare key.
 */
#include "tables/economy/conditions_content_utils.h"

#include "content/store/content.h"
#include "core/errors/exc.h"
#include "foundation/text/format.h"
#include "tables/economy/condition_tables.h"

namespace zavudu::ConditionsContentUtils {

std::string GetKey(ContentLink<ConditionTypesEntry> conditionType, std::optional<int32_t> entryId) {
  if (!conditionType) {
    Exc::Report(ExcMap::RUNTIME_WARNING, Format("Unable to find key for {0}_{1}", conditionType,
                                                entryId ? std::to_string(*entryId) : ""));
    return {};
  }
  // No id and an id of 0 are the same here. A negative id is kept: -3 gives "KEY_-3".
  if (entryId.value_or(0) == 0) return conditionType->KeyId;
  return Format("{0}_{1}", conditionType->KeyId, *entryId);
}

std::string GetKey(const ConditionsEntry& conditionEntry) {
  const ContentLink<ConditionTypesEntry> type = conditionEntry.ConditionType;
  // The type is tested first because it is dereferenced next. A missing type still goes on to the
  // other overload, which reports it.
  const bool perObject = type && type->HasObjectId() && conditionEntry.ObjectId > 0;
  return GetKey(type, perObject ? conditionEntry.ObjectId : 0);
}

int32_t GetTypeId(std::string_view conditionKey, const Content& content) {
  int32_t id = -1;
  for (const auto type : content.GetMap<ConditionTypesEntry>()) {
    // The scan goes on after a match, so a later type replaces an earlier one. The whole key is
    // compared: "KEY_7" does not find a type whose KeyId is "KEY".
    if (type->KeyId == conditionKey) id = type->Id;
  }
  return id;
}

}  // namespace zavudu::ConditionsContentUtils
