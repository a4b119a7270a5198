#pragma once

#include <optional>

#include "model/conditions/shared_condition_args.h"

namespace zavudu::ConditionsSharedLogicUtils {

/// Whether `args.conditionalObject` holds by the counters in the model: all its conditions, or with
/// complex logic all of one group. One without conditions always does.
bool CheckObject(const SharedConditionArgs& args);

/// Whether `args.condition` holds. Without a status only a negative condition does.
bool CheckCondition(const SharedConditionArgs& args);
/// The same, without the negation.
bool CheckConditionStatus(const SharedConditionArgs& args);

/// The counter of `args.condition`, or else what a shared tracker says.
std::optional<int64_t> TryGetStatus(const SharedConditionArgs& args);

/// What a relative condition counts from, and 0 for any other. Nothing for a relative one whose
/// object has never been activated.
std::optional<int64_t> TryGetStartingStatus(const ConditionsEntry& condition,
                                            const ISharedModelManager& manager);
int64_t GetStartingStatus(const ConditionsEntry& condition, const ISharedModelManager& manager);

bool HasConditions(ContentLink<ConditionalObjectsEntry> conditionalObject);

}  // namespace zavudu::ConditionsSharedLogicUtils
