/*
 * Keeps one map of status trackers for the whole program, keyed by the name under which the
 * scanner lists their class, and answers a condition by looking up its type's `KeyId`.
 * `TryGetStatus` finds nothing until `Init` has filled the map.
 */
#include "model/conditions/shared_conditions_manager.h"

#include <map>

#include "core/registry/assembly_scanner.h"

namespace zavudu::SharedConditionsManager {
namespace {

std::map<std::string, std::unique_ptr<ISharedConditionTracker>> trackers;

}  // namespace

void Init(const IAssemblyScanner& assemblyScanner) {
  trackers.clear();
  for (const auto& [key, type] : assemblyScanner.GetTypesMapByNameSafe<ISharedConditionTracker>()) {
    trackers[key] = type.Create();
  }
}

std::optional<int64_t> TryGetStatus(const SharedConditionArgs& args) {
  const auto type = args.condition->type();
  const auto found = type ? trackers.find(type->KeyId) : trackers.end();
  if (found == trackers.end()) return std::nullopt;
  return found->second->GetStatus(args);
}

}  // namespace zavudu::SharedConditionsManager
