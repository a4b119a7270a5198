/*
 * Moves the holder's context stack: one state pushes a child of its own context, the other pops
 * the top or empties the stash. Tasks read the top as they start, so a change reaches tasks
 * started later.
 */
#include "gameplay/states/context_states.h"

#include "core/time/engine_update_event_controller.h"
#include "gameplay/states/context_holder_component.h"

namespace zavudu {

void CreateContextGameState::Start() {
  ++counter_;
  const Ref<Context> child = context_->CreateChild(contextName_ + std::to_string(counter_));
  child->shared.Add<EngineUpdateEventController>();
  FindContextHolder(*this)->contexts.push_back(child);
}

void ClearContextGameState::Start() {
  ContextHolderComponent& holder = *FindContextHolder(*this);
  if (clearStash_) {
    for (const Ref<Context>& context : holder.stash) {
      if (context) context->Dispose();
    }
    holder.stash.clear();
    return;
  }
  // The bottom context is never popped, so a surplus clear does nothing.
  if (holder.contexts.size() <= 1) return;
  const Ref<Context> top = holder.contexts.back();
  holder.contexts.pop_back();
  if (saveStash_) {
    holder.stash.push_back(top);
  } else if (top) {
    top->Dispose();
  }
}

}  // namespace zavudu
