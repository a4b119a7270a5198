/*
 * Ties the general session, screen and progress classes to this game: its load event starts the
 * session, its HUD events name the screen, and its campaign data gives the progress text.
 */
#include "services/statistics/sessions/statistics_details.h"

#include "foundation/text/format.h"
#include "model/levels/levels_shared_helper.h"
#include "model/schema/campaign_models.h"
#include "model/store/shared_model_manager.h"
#include "services/game_loaded_event.h"
#include "ui/framework/hud_state_changed.h"

namespace zavudu {

void SessionController::SubscribeToGameLoad() {
  AddDisposable(
      context->events.Subscribe<GameLoadedGlobalEvent>(this, [this] { HandleGameLoaded(); }));
}

void CurrentScreenData::Initialize() {
  AddDisposable(context->events.Subscribe<HudStateChanged>(this, [this] {
    // A HUD state without a name leaves the last named screen in place.
    if (!HudStateChanged::statName.empty()) SetCurrentScreen(HudStateChanged::statName);
  }));
}

std::string ProgressData::GetProgress() const {
  const CampaignProgress progress = LevelsSharedHelper::GetAbsoluteCampaignProgress(
      *context->content,
      LevelsSharedHelper::LevelsReached(*GetSharedObject<ISharedModelManager>()));
  // Both indexes count from zero: chapter 11 and level 4 give "012_05".
  return Format("{0:D3}_{1:D2}", progress.loopChapter + 1, progress.level + 1);
}

}  // namespace zavudu
