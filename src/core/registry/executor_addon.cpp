/*
 * Keeps one process-wide set of add-ons, so that the deploy step reaches the same instances that
 * `Awake` made.
 */
#include "core/registry/executor_addon.h"

#include "core/context/context.h"
#include "core/registry/assembly_scanner_utils.h"

namespace zavudu {
namespace {

std::vector<std::unique_ptr<ExecutorAddon>> addons;

}  // namespace

void ExecutorAddon::Awake(Context& context) {
  for (auto& addon : addons) Retire(std::move(addon));
  addons = AssemblyScannerUtils::CreateInstances<ExecutorAddon>(*context.assemblyScanner);
  for (const auto& addon : addons) {
    // An add-on skipped here stays in the list and still gets `OnDeployLoaded`.
    if (addon->ExecuteInEditMode() || !context.editor) addon->Execute(context);
  }
}

void ExecutorAddon::DeployLoadedHandler(Context& context) {
  for (const auto& addon : addons) addon->OnDeployLoaded(context);
}

}  // namespace zavudu
