#pragma once

#include "engine/behaviour/variables.h"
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

/// Raises `BetweenLevelsGlobalEvent` on the root's bus, which may rebuild "Permanent" in a language
/// chosen during the level. Otherwise, when the online model knows of newer content, raises
/// `RestartGameGlobalEvent`, which rebuilds "Permanent" with this tree and loads the new content.
class ReloadPermanentState final : public GameStateBase {
 private:
  void Start() override;
};

/// Fades the main UI's black screen in ("visible") or out over "duration" seconds of unscaled time,
/// and waits for the fade unless "dontWait". Without "enabled" or a black screen it succeeds at
/// once. Once done, a faded-out screen is hidden, so that with "dontWait" a fade-out is cut short.
class BlackScreenGameState final : public GameStateBase {
 public:
  void Fields(engine::FieldList& fields) override {
    fields.Add("enabled", enabled_);
    fields.Add("visible", visible_);
    fields.Add("duration", duration_);
    fields.Add("dontWait", dontWait_);
  }

 private:
  void Start() override;
  void Complete();

  engine::SharedBool enabled_;
  engine::SharedBool visible_;
  engine::SharedFloat duration_;
  engine::SharedBool dontWait_;
  Ref<engine::SceneObject> image_;
};

class OnlineModel;
struct UIMessageWindowHierarchy;

/// Without an internet connection, shows the message window with "UI_OnlineRequired" until the
/// connection returns or the player asks to retry. It succeeds at once; the window stays.
class GameLockedState final : public GameStateBase {
 private:
  void Start() override;
  void HandleConnectionChanged();
  void Confirm();
  void Hide();

  Ref<UIMessageWindowHierarchy> window_;
  Ref<OnlineModel> model_;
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
