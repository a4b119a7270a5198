/*
 * Derives a status's counter key, meaningful only once its type is stamped.
 */
#include "shop/conditions/condition_status.h"

#include "tables/economy/conditions_content_utils.h"

namespace zavudu {

std::string ConditionStatusChangedArgs::GeyKey() const {
  return ConditionsContentUtils::GetKey(conditionType, entryId);
}

}  // namespace zavudu
