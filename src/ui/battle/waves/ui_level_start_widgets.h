#pragma once

#include "ui/framework/elements/ui_element_controller.h"
#include "ui/framework/views.h"

namespace engine {
class Sequence;
class Tween;
}  // namespace engine

namespace zavudu {

class EngineTimer;
class ShootingController;

struct UILevelStartWidgetsHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override {
    fields.Add("tapAimLabel", tapAimLabel);
    fields.Add("levelStartTextLabel", levelStartTextLabel);
  }

  Ref<engine::Text> tapAimLabel;
  Ref<engine::Text> levelStartTextLabel;
};

/// Before a level ("LEVEL_START"): a pulsing hint to aim, which says how the gun in hand fires and
/// follows each sight that the shooting takes up, below the middle on screens at least twice as
/// tall as wide and above it otherwise; in a contract, a caption that slides across once
/// per element life and names the level as the first, a next or the final one. A contract's
/// panels leave by themselves a few seconds in, for its bandits walk from the level's start.
class UILevelStartWidgetsController final
    : public UIElementControllerOf<UILevelStartWidgetsHierarchy> {
 public:
  std::string ElementId() const override;

 protected:
  void OnInit() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlayStartText();
  /// The hint for the sight of the level's shooting; the release hint before it has one.
  void RefreshHint();
  /// The stage's panels leave the view to the battle at the first enemy shot, as at the first aim:
  /// in a wave that follows a won one the enemies know where the player is from its start, and
  /// fire before he has aimed. While the hint names a gun that the last level's did not, they
  /// leave only once it has been read.
  void HandleEnemyShot();
  /// Notes the gun that the shown hint names; another than the last level's holds the hint for a
  /// few seconds against enemy fire.
  void NoteHintedWeapon(const ShootingController& shooting);
  void EndNewWeaponHold();
  /// Takes the stage's panels off the view, while they are still on it.
  void LeaveToTheBattle();
  /// In a contract level, takes the panels off the view once they have been read.
  void StartContractTimer();
  void StopContractTimer();

  Ref<engine::Tween> tapAimTween_;
  Ref<EngineTimer> contractTimer_;
  Ref<EngineTimer> newWeaponTimer_;
  /// An enemy fired while the hint of a new gun was held.
  bool shotWhileHeld_ = false;
  /// Between the show and the hide hooks: only a gun named in sight counts as hinted.
  bool shown_ = false;
  Ref<engine::Sequence> startTextSequence_;
  float tapAimLabelOffset_ = 0;
  bool startTextShowed_ = false;
};

}  // namespace zavudu
