#pragma once

#include <optional>

#include "model/conditions/shared_condition_args.h"

namespace zavudu {

class IAssemblyScanner;

/// Works a status out on demand, for a type that has no counter in the model. It is registered
/// under the type's `KeyId`.
class ISharedConditionTracker {
 public:
  virtual ~ISharedConditionTracker() = default;
  virtual int32_t GetStatus(const SharedConditionArgs& args) = 0;
};

namespace SharedConditionsManager {

/// Replaces the trackers by one of each registered class.
void Init(const IAssemblyScanner& assemblyScanner);
/// Nothing when no tracker serves the type of `args.condition`.
std::optional<int64_t> TryGetStatus(const SharedConditionArgs& args);

}  // namespace SharedConditionsManager

}  // namespace zavudu
