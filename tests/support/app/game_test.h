#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/executor.h"
#include "core/errors/exception_args.h"
#include "engine/images/image.h"
#include "engine/ui/controls/button.h"
#include "meta/menu/main_ui_model.h"
#include "support/engine/engine_test.h"

namespace engine {
class Control;
}

namespace zavudu {
struct ContractData;
class MobController;
struct UIInventoryTabHierarchy;
struct UIWaveCompleteHierarchy;
}  // namespace zavudu

namespace zavudu::testing {

/// The real game, started as the program starts it, with the cooked package, on the stepped clock
/// of `EngineTest` and an empty data folder. An error report fails the test unless the test takes
/// it.
class GameTest : public engine::testing::EngineTest {
 protected:
  GameTest();
  ~GameTest() override;

  /// Runs start-up: "Eternal", its services, the plug-in loaders and "Permanent". `server` is the
  /// base address of the game's servers, ending in "/"; empty plays offline.
  void StartGame(std::string server = {});
  /// Ends the game and starts it again on the same data folder, as a second launch does.
  void RelaunchGame(std::string server = {});
  /// Puts the assets that the package leaves to a download into the data folder's cache, as an
  /// earlier session online would have fetched them.
  void HoldDownloadedPacks();
  /// The cooked files for the game's servers.
  static std::string HostingFolder();

  /// Waits for the consent screen, ticks its box and continues, as a newcomer does. False when the
  /// screen does not come within `maxFrames`.
  [[nodiscard]] bool GiveConsent(int maxFrames = 900);
  /// Steps until `ready` holds, playing on as a newcomer does: the first level waits behind the
  /// chapters map, whose play button is tapped when it shows, a weapon offered for a trial before
  /// a wave is declined, and the window that follows a won level (a new item, an invitation) is
  /// closed. `ready` is asked before each of these taps. False when `ready` still does not hold
  /// after `maxFrames`.
  [[nodiscard]] bool PlayUntil(const std::function<bool()>& ready, int maxFrames = 3600);

  /// The plain claim of the wave's result screen when a finger reaches it: the claim button, or
  /// "no, thanks" beside an ad; null otherwise.
  static engine::Control* ResultClaim();

  /// A level plays: the tree's progress is Play and the player's mob has loaded.
  bool Playing();
  /// The index over all chapters of the level being played; -1 between levels.
  int LevelNumber();
  /// Starts the game, consents and plays on until the first level plays; a report on the way fails
  /// the test.
  void StartAndPlay();
  /// Kills the wave's enemies with the console, one every half second of play, until a finger
  /// reaches the result screen's plain claim, which it answers; null after `maxFrames`.
  engine::Control* KillUntilTheClaim(int maxFrames = 3600);
  /// Plays on until level `level` (from 0) plays, closing the window of a new item on the way,
  /// then kills its enemies with the console until its result screen is up with a way to claim or
  /// a chest to open; windows that open over it are closed. A screen that does not come fails the
  /// test.
  UIWaveCompleteHierarchy& WinLevel(int level);
  /// The aim button, when a finger can reach it; null otherwise.
  static const engine::Control* AimButton();
  /// Puts the item in the hero's hands, as the developer's console does, and waits until he holds
  /// it; a wait in vain fails the test.
  void EquipTheHero(int32_t itemId);
  /// Puts a finger on the aim button and holds it there until the scope is up; the finger stays
  /// down. A failure to find the button or to raise the scope fails the test.
  void RaiseTheScope();
  /// Raises the scope with a finger on the aim button, holds it until it is up, and lets go; a
  /// failure to find the button or to raise the scope fails the test.
  void AimOnce();
  /// Fires the magazine's last round as a finger fires it, at the middle of the view, and waits
  /// for the reload to begin; a reload that does not begin fails the test.
  void StartAReload();
  /// From a new game, plays the first chapter's boss level until its boss has loaded, and a second
  /// more; answers him. A level that does not come fails the test and answers null.
  MobController* PlayTheBossLevel();
  /// The level's boss once he has loaded; null otherwise.
  MobController* LoadedBoss();
  /// The first thing that a shot from the camera at `point` meets; null when it meets nothing.
  const engine::SceneObject* FirstStruck(engine::Vec3 point);
  /// Every living target's feet and head from side to side (`halfWidth` metres each way), and
  /// every barrel's foot and top (`barrelHeight` metres up), as the main camera sees them, in
  /// pixels, with a depth in front of the camera above 0; each named for what it is.
  std::vector<std::pair<std::string, engine::Vec3>> TargetScreenPoints(float halfWidth,
                                                                       float barrelHeight);
  /// Turns the raised scope, as a drag would, until the screen's middle rests on `point`, which is
  /// asked again each frame and may follow a moving thing: none stops the turn, as do 240 frames.
  void SteerTheScopeTo(const std::function<std::optional<engine::Vec3>()>& point);
  /// Aims the view at its bound on `side` (-1 left, +1 right), as a drag would, and lets the view
  /// follow for half a second: the way from there to the other edge leaves the edge room to turn
  /// the view on, where in a wide window the drag from the aim button reaches the bound by itself.
  void FaceTheViewsBound(int side);
  /// The shown tab bar's button of `tab`, when a finger reaches it; null otherwise.
  static Ref<engine::Button> TabButton(MainUiModel::Tab tab);
  /// Taps the tab bar's button of `tab` once a finger reaches it, then lets the screens settle
  /// for half a second; a bar that does not come within 10 s fails the test.
  void TapTab(MainUiModel::Tab tab);
  /// The open armory's shown tabs in their order: pistols, rifles, gatlings, outfits, masks.
  static std::vector<UIInventoryTabHierarchy*> ArmoryTabs();
  /// Taps the armory's tab `index`, clear of the developer console's button, once the screen takes
  /// taps again, and waits for it to show selected; a tab that does not fails the test.
  void TapTheArmoryTab(size_t index);
  /// The slot of the first contract on offer that asks neither for a campaign level nor for an
  /// item; 0 when there is none.
  int32_t FirstPlainContract();
  /// Opens the contracts after the first stage, relaunches in the same window, and takes the first
  /// plain contract until its first level plays; null when that fails.
  ContractData* TakeTheFirstContract();
  /// Once an enemy of the wave has shown, it shoots the player dead. False when none shows.
  [[nodiscard]] bool LetAnEnemyKillThePlayer();
  /// Says no to the offers and the weapon trial, and presses play on the hero's screen, each where
  /// a finger reaches it, as a player in a hurry does.
  static void PassTheScreensBefore();
  /// Counts `levels` campaign levels as won, relaunches the game and plays into the next wave,
  /// past the screens before it; a wave that does not start fails the test.
  void PlayOnFrom(int32_t levels);
  /// Starts a new game, plays into its first wave, counts the first stage as won and relaunches in
  /// the same window, past the offer that the relaunch brings: the next stage's map, with the tabs
  /// that the first stage opens. A report on the way fails the test.
  void WinTheFirstStage();
  /// The player's coins.
  int32_t Coins();
  /// Gives or takes coins, as the console does, until the player holds `coins`.
  void SetCoins(int32_t coins);
  /// Starts a new game, consents, counts `won` campaign levels as won and plays into the level that
  /// follows, past the screens before it; a level that does not play, or a report on the way,
  /// fails the test.
  void PlayTheLevelAfter(int32_t won);
  /// Counts the first stage as won, relaunches the game in the same window and opens the town,
  /// and waits for its buildings to be up and playing; a town that does not come fails the test.
  void EnterTheTown();
  /// Presses and lets go of the phone's back key (Escape, as the desktop maps it), then lets the
  /// screens settle for half a second.
  void PressBack();

  Executor& Game() { return *executor_; }
  Context& Root() { return executor_->Root(); }
  Ref<Context> Permanent() { return executor_->Permanent(); }

  std::vector<ExceptionArgs> TakeReports();

  /// With ZAVUDU_SHOTS naming a folder, draws the next frame of the game's screen (540x960 unless
  /// the test set another) there as FILE.png.
  void SaveShot(const std::string& file);
  /// Draws the next frame of the game's screen and returns it, and keeps it as `SaveShot` does.
  engine::Image DrawShot(const std::string& file);

 private:
  void EndGame();
  void HandleReport(ExceptionArgs args);

  std::unique_ptr<Executor> executor_;
  std::mutex reportsMutex_;
  std::vector<ExceptionArgs> reports_;
};

}  // namespace zavudu::testing
