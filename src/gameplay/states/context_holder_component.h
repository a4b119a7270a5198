#pragma once

#include <vector>

#include "core/ownership.h"
#include "engine/scene/component.h"

namespace zavudu {

class Context;

/// The stack of contexts in which a tree's state tasks work; the top is theirs. On the game-state
/// tree's object the bottom is "Permanent" and each level pushes its own; a tree placed in a level
/// scene holds the level context.
class ContextHolderComponent final : public engine::Component {
 public:
  /// Empty when the stack is.
  Ref<Context> Top() const;

  /// The stack, bottom first; pushed contexts are owned by their parents, not by this component.
  std::vector<Ref<Context>> contexts;
  /// Contexts popped and set aside, still alive.
  std::vector<Ref<Context>> stash;

 private:
  /// Disposes every context above the bottom one, top first, then empties the stack.
  void OnDestroy() override;
};

}  // namespace zavudu
