/*
 * Chooses the scale table and the chapter number for the level being played. Both are read once,
 * at initialisation, so later progress does not change the scaling of this holder.
 */
#include "gameplay/levels/chapters_scale_holder.h"

#include "assets/scale_tables/scale_tables_manager.h"
#include "content/store/content.h"
#include "core/context/context.h"
#include "gameplay/levels/levels_provider.h"
#include "tables/settings/tuning_tables.h"

namespace zavudu {

void ChaptersScaleHolder::Initialize() {
  const Ref<LevelsProvider> levels = TryGetSharedObject<LevelsProvider>();
  const std::shared_ptr<Content> content = context->FindContent();
  if (!levels || !content) return;
  const LevelArgs level = levels->GetActualLevel();
  if (level.type != GameStateEnum::Campaign) return;
  const auto settings = content->GetSettings<ZavuduSharedSettingsEntry>();
  if (!settings) return;
  scaleTableModel_ =
      GetSharedObject<ScaleTablesManager>()->TryGetModel(settings->ChapterStatsScale);
  // Set only along with a table, so the number stays 0 on each path that ends without one.
  if (scaleTableModel_) chapterNumber_ = level.chapterNumber;
}

}  // namespace zavudu
