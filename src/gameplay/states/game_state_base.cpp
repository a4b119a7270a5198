/*
 * Prepares each state before its own Start, taking the context afresh from the tree's holder.
 */
#include "gameplay/states/game_state_base.h"

#include <stdexcept>

#include "gameplay/states/context_holder_component.h"

namespace zavudu {

Ref<ContextHolderComponent> FindContextHolder(const engine::BehaviourTask& task) {
  return task.Object().GetComponent<ContextHolderComponent>();
}

void GameStateBase::OnStart() {
  const Ref<ContextHolderComponent> holder = FindContextHolder(*this);
  context_ = holder ? holder->Top() : Ref<Context>();
  if (!context_) throw std::logic_error("A game state runs without a context");
  // Reset on every start, since the last run may have left Running; a state that never touches it
  // succeeds at once.
  status_ = engine::TaskStatus::Success;
  Start();
}

}  // namespace zavudu
