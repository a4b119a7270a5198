/*
 * Hands tasks the current context and, when destroyed, unwinds the stack from the top, so a child
 * goes before its parent.
 */
#include "gameplay/states/context_holder_component.h"

#include "core/context/context.h"

namespace zavudu {

Ref<Context> ContextHolderComponent::Top() const {
  return contexts.empty() ? Ref<Context>() : contexts.back();
}

void ContextHolderComponent::OnDestroy() {
  while (contexts.size() > 1) {
    const Ref<Context> top = contexts.back();
    contexts.pop_back();
    if (top) top->Dispose();
  }
  contexts.clear();
}

}  // namespace zavudu
