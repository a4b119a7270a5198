#pragma once

#include "content/rows/content_link.h"
#include "core/events/subscription.h"
#include "gameplay/states/game_state_base.h"

namespace zavudu {

/// Developer switches of the waves' start.
struct MarloDeveloperSettings {
  /// Every wave starts without its countdown, as a state with `skipWaveCountdown` does.
  static inline bool skipWaveCountdown = false;
};

struct LevelArgs;
struct SelectHeroCommand;
struct WindowsEntry;

/// Makes sure that a hero is selected before a campaign level plays; a contract's wave is counted
/// down, and other levels go on at once. At the first wave of a chapter without a selected hero it
/// opens the chapters map; closing the map selects the default hero in chapter 1 and opens the hero
/// selection in later chapters, where the back key shows the map again, whose entry stays paid
/// until a hero is selected. Before any other wave it runs the countdown, unless
/// `skipWaveCountdown` is set. A wave that the player reaches from a main-menu tab or from a level
/// of another kind (the city, a contract) starts only when he asks: it waits on the map, whose Play
/// costs nothing, the stage's entry being paid, and then counts down. A stage loaded behind a
/// main-menu tab keeps the tab's window in front, with the map next in line. A weapon that the wave
/// offers for a trial, and that the player has not answered for yet, is offered before the
/// countdown (or before the start that skips it): no bandit walks while the player reads the offer.
/// It succeeds when a hero is selected or the countdown ends.
class MarloLoadingGameState final : public GameStateBase {
 public:
  void Fields(engine::FieldList& fields) override;

  /// The line's windows, by tech title; without such a row, by their fixed ids.
  static ContentLink<WindowsEntry> FindWindow(const Context& context, const char* techTitle,
                                              int32_t fallbackId);

 private:
  void Start() override;
  engine::TaskStatus OnUpdate() override;
  void OnEnd() override;
  void OpenChapterStart(int32_t chapterNumber);
  /// Shows the map at once, or, behind a tab, as the next window once the tab's window has closed.
  void ShowOrQueueChapterStart();
  /// The map in front of a wave after the stage's first, whose Play runs the countdown.
  void OpenWaitingWave(int32_t chapterNumber);
  void PlayWaitingWave();
  /// Opens the windows row of that tech title (`fallbackId` without one) at once, over any window.
  void OpenForced(const char* techTitle, int32_t fallbackId);
  void ShowChapterStart();
  void OpenHeroSelection();
  void OpenCountdown();
  /// A contract's wave: the countdown, without the campaign's trial offer, unless the wave opens on
  /// its defeat or is set to skip it.
  void CountContract(const LevelArgs& level);
  /// Opens the countdown, which ends the state.
  void ShowCountdown();
  /// Opens the trial window when the wave offers a weapon not answered for yet, and then runs
  /// `next` once the window has gone; false when there is nothing to offer.
  bool OfferTrialBefore(void (MarloLoadingGameState::*next)());
  void StartWithoutCountdown();
  void HandleHeroSelected(const SelectHeroCommand& command);
  void Succeed();

  bool skipWaveCountdown_ = false;
  bool trialOffered_ = false;
  /// What follows the trial window while it is up or waits its turn.
  void (MarloLoadingGameState::*afterTrial_)() = nullptr;
  Subscription heroSelected_;
};

}  // namespace zavudu
