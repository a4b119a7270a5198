#pragma once

#include "gameplay/states/game_state_base.h"

// The start-up states of the game-state tree.

namespace zavudu {

/// In "Permanent": waits for the save's load, then creates the user's defaults, decides the A/B
/// test, runs the after-deploy steps of the plug-in loaders and the add-ons, and raises
/// `GameLoadedGlobalEvent`. Once for each tree: a later start does nothing, while a rebuilt
/// "Permanent", with a tree of its own, loads its save again.
class LoadingGameState final : public GameStateBase {
 private:
  void Start() override;
  void FinishLoading();

  bool started_ = false;
};

/// Rebuilds "Permanent" when the online model knows of newer content; otherwise does nothing.
class ReloadPermanentState final : public GameStateBase {
 public:
  /// What rebuilds "Permanent" and reloads the content; set by start-up. Without it the state only
  /// logs.
  static inline void (*rebuildPermanent)() = nullptr;

 private:
  void Start() override;
};

/// Shows or hides the loading screen.
class SetSplashScreen final : public GameStateBase {
 public:
  void Fields(engine::FieldList& fields) override { fields.Add("visible", visible_); }

 private:
  void Start() override;

  bool visible_ = false;
};

}  // namespace zavudu
