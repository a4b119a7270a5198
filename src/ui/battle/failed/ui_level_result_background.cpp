/*
 * Looks for a level result's background in two steps, first with the levels provider found in the
 * context and then in the campaign settings, and hands the link to the icons manager. When a
 * service or setting is missing, that step is passed over without an error.
 */
#include "ui/battle/failed/ui_level_result_background.h"

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "gameplay/levels/levels_provider.h"
#include "tables/ui/ui_tables.h"

namespace zavudu {
namespace {

/// What the campaign's provider answers, read from the battle UI settings without making one.
ContentLink<SpritesEntry> CampaignBackground(const Context& context, bool win) {
  const auto content = context.FindContent();
  const auto settings = content ? content->GetSettings<ZavuduUiSettingsEntry>() : nullptr;
  if (!settings) return {};
  return win ? settings->CampaignWinBackground : settings->CampaignDefeatBackground;
}

}  // namespace

void UILevelResultBackgroundUtils::AssignBackground(Context& context, engine::UiImage& image,
                                                    bool win) {
  ContentLink<SpritesEntry> background;
  if (const auto current = context.TryGetSharedObject<LevelsProvider>())
    background = current->GetBackground(win);
  // The test is on the link's entry, so a provider that answers with an empty link falls through
  // to the campaign's background just as a missing provider does.
  if (!background.Entry()) background = CampaignBackground(context, win);
  const auto icons = context.TryGetSharedObject<IconsManager>();
  if (background.Entry() && icons) icons->AssignIcon(background, image);
}

}  // namespace zavudu
