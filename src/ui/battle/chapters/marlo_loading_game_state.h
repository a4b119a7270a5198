#pragma once

#include "content/rows/content_link.h"
#include "core/events/subscription.h"
#include "gameplay/states/game_state_base.h"
#include "meta/menu/main_ui_model.h"

namespace zavudu {

/// Developer switches of the waves' start.
struct MarloDeveloperSettings {
  /// Every wave starts without its countdown, as a state with `skipWaveCountdown` does.
  static inline bool skipWaveCountdown = false;
};

struct SelectHeroCommand;
struct WindowsEntry;

/// Makes sure that a hero is selected before a campaign level plays; other levels go on at once. At
/// the first wave of a chapter without a selected hero it opens the chapters map; closing the map
/// selects the default hero in chapter 1 and opens the hero selection in later chapters, where the
/// back key shows the map again, whose entry stays paid until a hero is selected. A stage loaded
/// behind a main-menu tab keeps the tab's window in front, with the map next in line. Before any
/// other wave it runs the countdown, unless `skipWaveCountdown` is set; a wave loaded behind a
/// main-menu tab runs it once the player leaves the tab. It succeeds when a hero is selected or the
/// countdown ends.
class MarloLoadingGameState final : public GameStateBase {
 public:
  void Fields(engine::FieldList& fields) override;

  /// The line's windows, by tech title; without such a row, by their fixed ids.
  static ContentLink<WindowsEntry> FindWindow(const Context& context, const char* techTitle,
                                              int32_t fallbackId);

 private:
  void Start() override;
  void OnEnd() override;
  void OpenChapterStart(int32_t chapterNumber);
  /// Opens the windows row of that tech title (`fallbackId` without one) at once, over any window.
  void OpenForced(const char* techTitle, int32_t fallbackId);
  void ShowChapterStart();
  void OpenHeroSelection();
  void OpenCountdown();
  void HandleHeroSelected(const SelectHeroCommand& command);
  void HandleTabChanged(MainUiModel::Tab tab);
  void Succeed();

  bool skipWaveCountdown_ = false;
  Subscription heroSelected_;
  Subscription tabChanged_;
};

}  // namespace zavudu
