#pragma once

#include <string>

#include "gameplay/states/game_state_base.h"

// The states that push and pop the level contexts of the game-state tree.

namespace zavudu {

/// Pushes a child of the current context, named "contextName" and a process-wide count from 1,
/// with a frame-event pump of its own. Later states see it as theirs.
class CreateContextGameState final : public GameStateBase {
 public:
  /// Never reset while the process runs.
  static inline int32_t counter_ = 0;

  void Fields(engine::FieldList& fields) override { fields.Add("contextName", contextName_); }

 private:
  void Start() override;

  std::string contextName_ = "Level";
};

/// Pops the top context and disposes it, or with "saveStash" sets it aside alive. With
/// "clearStash" it disposes the contexts set aside instead, and leaves the stack alone.
class ClearContextGameState final : public GameStateBase {
 public:
  void Fields(engine::FieldList& fields) override {
    fields.Add("saveStash", saveStash_);
    fields.Add("clearStash", clearStash_);
  }

 private:
  void Start() override;

  bool saveStash_ = false;
  bool clearStash_ = false;
};

}  // namespace zavudu
