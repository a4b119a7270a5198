#pragma once

#include <string>

#include "engine/math/vector.h"
#include "scenario.h"

namespace engine {
class Control;
}

namespace zavudu {
struct UILevelFailedHierarchy;
struct UIMarloLevelFailedHierarchy;
struct UIThreeChestsHierarchy;
struct UIWaveCompleteHierarchy;
}  // namespace zavudu

namespace zavudu::drive {

class DriveSession;

/// The scope is all the way up.
bool Aimed(DriveSession& session);

/// The level waits for the player: no countdown runs and a finger reaches the aim button.
bool LookingAround();

/// Drags a finger held down at `finger` towards the enemy that a player would aim at, a frame at a
/// time, until the scope is up on one in sight, or, with `atCover`, centred on a hidden one's
/// cover; four seconds at most. The finger stays down, and `finger` is where it ends.
void DragOntoTarget(DriveSession& session, engine::Vec2& finger, bool atCover);

/// A lost level on the plain failed screen: once, while `continued` is unset, a picture named
/// `shot` and a tap on its continue for an ad; otherwise a tap on its restart. Counts the loss in
/// `lost` once. `Waiting` while neither button can be pressed.
ScenarioStep ContinueOrRestart(DriveSession& session, UILevelFailedHierarchy& failed,
                               const std::string& shot, bool& continued, int& lost);

/// Plays the battle side of the campaign as a player does, for scenarios that pass through it:
/// takes the consent, closes an error dialog, presses play on a start screen, claims a won wave and
/// presses on through the stage transition, restores the hero once on a lost wave and then gives
/// up (outside the campaign, continues once and then starts again), and otherwise aims at a
/// visible enemy and fires.
class WavePlayer {
 public:
  /// One step of play; `Waiting` when nothing on screen can be acted on.
  ScenarioStep Play(DriveSession& session);
  /// True once the consent screen has been taken.
  bool Consented() const { return consented_; }
  /// Lifts the finger that a losing battle holds on the aim button, if any.
  void LetGo();
  bool TryConsent(DriveSession& session);

  int Won() const { return won_; }
  int Lost() const { return lost_; }
  int Shots() const { return shots_; }
  /// Prefix of the pictures it saves.
  std::string shotPrefix = "play";
  /// Plays the battle to lose it: one shot to wake the enemies, then the scope held up, out of
  /// cover, and kept off every enemy so that no shot goes off, until the hero falls.
  bool losing = false;

 private:
  /// Taps the play button of a start screen; false when none shows.
  bool PressPlay(DriveSession& session);
  ScenarioStep Fire(DriveSession& session, const engine::Control& button);
  /// Puts a finger on the aim button and keeps it there, frame after frame, turning the scope away
  /// from any enemy near its middle: letting go would fire. The finger lifts once the battle is
  /// out of view, when aiming is over and nothing fires.
  ScenarioStep StayOutOfCover(DriveSession& session, const engine::Control& button);
  ScenarioStep Result(DriveSession& session, UIWaveCompleteHierarchy& result);
  /// Opens the free chest in front of the claim, then declines the others, which claims.
  ScenarioStep Chests(DriveSession& session, UIThreeChestsHierarchy& chests);
  ScenarioStep Failed(DriveSession& session, UIMarloLevelFailedHierarchy& failed);
  /// Outside the campaign: continues once for an ad, else starts the level again.
  ScenarioStep PlainFailed(DriveSession& session, UILevelFailedHierarchy& failed);

  int won_ = 0;
  int lost_ = 0;
  int shots_ = 0;
  bool consented_ = false;
  bool claimed_ = false;
  bool chestOpened_ = false;
  bool restoreTapped_ = false;
  /// A losing battle's shot has woken its enemies; cleared whenever the battle is not in view.
  bool woken_ = false;
  /// The finger held on the aim button while losing, and where it is.
  bool holding_ = false;
  engine::Vec2 finger_{};
};

}  // namespace zavudu::drive
