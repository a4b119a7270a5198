/*
 * Hands out the tracked pointers, noting the one last fetched by index as current, and gives them
 * up on disposal.
 */
#include "core/input/input_model.h"

namespace zavudu {

InputInstance& InputModel::GetInstance(size_t index) {
  CurrentInstance = *InputInstances.at(index);
  return *CurrentInstance;
}

InputInstance* InputModel::GetPressedTouch() const {
  for (const auto& pointer : InputInstances) {
    if (pointer->Pressed) return pointer.get();
  }
  return nullptr;
}

void InputModel::OnDispose() {
  // The member is emptied first, so code run by these disposals finds no pointers.
  for (auto& pointer : std::exchange(InputInstances, {})) {
    pointer->Dispose();
    Retire(std::move(pointer));
  }
  MoveTouchUpdated.Clear();
}

}  // namespace zavudu
