#pragma once

#include "core/context/context.h"
#include "core/context/disposable_list.h"
#include "ui/framework/views.h"

namespace zavudu {

/// Gives several buttons one handler on the actions bus, until it is disposed. Absent buttons are
/// skipped.
class CloseButtonController final : public DisposableList {
 public:
  CloseButtonController(Context& context, const Action& handler, const CloseButtonHierarchy& view);
  CloseButtonController(Context& context, const Action& handler,
                        const std::vector<Ref<engine::Button>>& buttons);

  void SetInteractable(bool interactable) const;

 private:
  void Add(Context& context, const Action& handler, const Ref<engine::Button>& button);

  std::vector<Ref<engine::Button>> buttons_;
};

}  // namespace zavudu
