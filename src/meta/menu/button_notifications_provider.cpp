/*
 * Base behaviour for the menu tabs' providers: it stores the context, answers "unlocked" by
 * default and builds the lock texts that derived providers share. `Init` has to run before
 * anything else, since the helpers read `context_`.
 */
#include "meta/menu/button_notifications_provider.h"

#include "core/context/context.h"
#include "foundation/text/strings.h"
#include "gameplay/levels/campaign_levels_provider.h"
#include "gameplay/levels/free_text.h"
#include "model/levels/levels_shared_helper.h"
#include "model/store/shared_model_manager.h"

namespace zavudu {

void MainMenuButtonNotificationsProvider::Init(Context& context, int32_t index) {
  context_ = &context;
  Index = index;
  // Comes last because overrides of `OnInit` already use `context_`.
  OnInit();
}

bool MainMenuButtonNotificationsProvider::IsLocked(std::string& message, std::string& requirement) {
  message.clear();
  requirement.clear();
  return false;
}

void MainMenuButtonNotificationsProvider::LockTexts(int32_t levels, std::string_view lockKey,
                                                    std::string& message,
                                                    std::string& requirement) {
  const auto campaign = context_->GetSharedObject<CampaignLevelsProvider>();
  // The count becomes an index: with `levels` 5 the level at index 4 is named. `levels` has to be
  // at least 1, or the index is negative.
  const LevelArgs args = campaign->GetAbsoluteLevelArgs(levels - 1);
  message = ReplaceAll(FreeText(lockKey), "%status%", campaign->GetNumberTitle(args, "-"));
  requirement = campaign->GetTitle(args);
}

int32_t MainMenuButtonNotificationsProvider::LevelsComplete() const {
  return LevelsSharedHelper::LevelsReached(*context_->GetSharedObject<ISharedModelManager>());
}

std::string DefaultButtonNotificationsProvider::ButtonTitle() const {
  return FreeText("UI_MainMenu_Campaign");
}

}  // namespace zavudu
