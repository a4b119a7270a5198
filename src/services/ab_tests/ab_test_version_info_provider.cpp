/*
 * Chooses the label's text: the decision in the save comes first, then the developer switch, and
 * with neither there is no label.
 */
#include "services/ab_tests/ab_test_version_info_provider.h"

#include "core/context/context.h"
#include "model/schema/user_models.h"
#include "model/store/shared_model_manager.h"
#include "services/ab_tests/ab_tests_controller.h"

namespace zavudu {

std::optional<std::string> AbTestVersionInfoProvider::GetInfo() const {
  // The label may be asked for without a root context, and then only the switch counts.
  const auto manager =
      Context::root ? Context::root->TryFindServiceDebug<ISharedModelManager>() : nullptr;
  if (manager) {
    const auto model = manager->GetNode<AbTestSharedModel>();
    if (model && model->Initialized()) return std::to_string(model->AbTestId());
  }
  if (const std::optional<bool> forced = AbTestsDeveloperSettings::forceAbTest) {
    return std::string("ab:") + (*forced ? "?" : "0");
  }
  return std::nullopt;
}

}  // namespace zavudu
