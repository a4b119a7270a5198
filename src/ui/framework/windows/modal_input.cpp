#include "ui/framework/windows/modal_input.h"

#include "core/input/input_instance.h"
#include "core/input/input_model.h"

namespace zavudu {

void OwnPointers(Context& context, bool owned) {
  // Asked only where a level has pointers: the lookup would otherwise make a model of its own.
  const Ref<InputModel> model = context.TryGetSharedObject<InputModel>();
  if (!model) return;
  for (const auto& pointer : model->InputInstances) pointer->enabled = !owned;
}

}  // namespace zavudu
