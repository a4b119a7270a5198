#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tables/row_types.h"

namespace zavudu {

class Content;

/// The keys under which the player model keeps its counters.
namespace ConditionsContentUtils {

/// "KEY", or "KEY_7" for an object id other than 0. Empty, with a warning, for a missing type.
std::string GetKey(ContentLink<ConditionTypesEntry> conditionType,
                   std::optional<int32_t> entryId = std::nullopt);
/// The object id counts only when it is above 0 and the type has a counter for each object.
std::string GetKey(const ConditionsEntry& conditionEntry);

/// The id of the last type with that key; -1 on a miss.
int32_t GetTypeId(std::string_view conditionKey, const Content& content);

}  // namespace ConditionsContentUtils
}  // namespace zavudu
