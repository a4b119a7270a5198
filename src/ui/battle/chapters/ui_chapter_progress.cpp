/*
 * Turns a chapter number into the rows of that chapter and the next, and fills the bar's icons and
 * sectors from them. Colours are a separate step that depends only on the level's wave. Sector
 * heights are shared between the two: laying out the waves resets them, and colouring then raises
 * the current one, so the layout has to come first.
 */
#include "ui/battle/chapters/ui_chapter_progress.h"

#include "assets/sprites/icons_manager.h"
#include "assets/tables/sprite_tables.h"
#include "core/context/context.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/scene/level_scene_controller.h"
#include "model/levels/levels_shared_helper.h"
#include "tables/levels/chapter_tables.h"

namespace zavudu {
namespace {

/// The current wave's sector stands taller.
constexpr float kCurrentSectorHeight = 1.3f;

}  // namespace

void UIChapterSectorHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("image", image);
  fields.Add("bossObject", bossObject);
  fields.Add("cross", cross);
}

void UIChapterIconHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("art", art);
  fields.Add("frame", frame);
  fields.Add("lockObject", lockObject);
  fields.Add("currentColor", currentColor);
  fields.Add("nextColor", nextColor);
}

void UIChapterIconHierarchy::SetFrameColor(bool current) const {
  if (frame) frame->SetColor(current ? currentColor : nextColor);
}

void UIChapterProgressHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("sectors", sectors);
  fields.Add("currentChapter", currentChapter);
  fields.Add("nextChapter", nextChapter);
  fields.Add("canvasGroup", canvasGroup);
  fields.Add("colorScheme", colorScheme);
}

UIChapterProgressController::UIChapterProgressController(UIChapterProgressHierarchy& hierarchy,
                                                         Context& context)
    : hierarchy_(hierarchy), context_(context) {
  iconsManager_ = context.GetSharedObject<IconsManager>();
}

// Both rows are looked up before anything is drawn, as `UpdateWaves` reads `currentChapter_`.
// Sector colours are left as they are.
void UIChapterProgressController::InitCustomChapter(int32_t chapterNumber) {
  currentChapter_ = LevelsSharedHelper::GetLoopedChapter(context_, chapterNumber);
  nextChapter_ = LevelsSharedHelper::GetLoopedChapter(context_, chapterNumber + 1);
  if (hierarchy_->currentChapter) UpdateIcon(*hierarchy_->currentChapter, currentChapter_, true);
  if (hierarchy_->nextChapter) UpdateIcon(*hierarchy_->nextChapter, nextChapter_, false);
  UpdateWaves();
}

void UIChapterProgressController::InitWithColor() {
  const auto scene = context_.TryGetSharedObject<LevelSceneController>();
  // Without a scene controller the default level arguments stand in, so the bar is still filled.
  const LevelArgs level = scene ? scene->levelArgs : LevelArgs{};
  InitCustomChapter(level.chapterNumber);
  ApplyColorScheme(level);
}

void UIChapterProgressController::ApplyColorScheme(const LevelArgs& level) {
  const ChapterProgressColorScheme& scheme = hierarchy_->colorScheme;
  const std::vector<Ref<UIChapterSectorHierarchy>>& sectors = hierarchy_->sectors;
  for (int32_t i = 0; i < std::ssize(sectors); ++i) {
    // A sector without an image is passed over whole, its height included.
    if (!sectors[i] || !sectors[i]->image) continue;
    const int32_t wave = level.levelIndex;
    // The wave index counts from 0: at index 2, sectors 0 and 1 are completed, 2 is current and
    // the rest are future.
    sectors[i]->image->SetColor(i < wave    ? scheme.completed
                                : i == wave ? scheme.current
                                            : scheme.future);
    // Only raises the current sector. One raised for an earlier wave stays tall until
    // `UpdateWaves` or `OverrideSectorsHeight` sets it again.
    if (i == wave) SetSectorHeight(i, kCurrentSectorHeight);
  }
}

void UIChapterProgressController::UpdateIcon(UIChapterIconHierarchy& icon,
                                             const RowRef<ChaptersEntry>& chapter, bool current) {
  // A chapter without a row or an icon leaves the previous art in place, while the frame and lock
  // below still change.
  if (chapter && chapter->Icon && icon.art) iconsManager_->AssignIcon(chapter->Icon, *icon.art);
  icon.SetFrameColor(current);
  if (icon.lockObject) icon.lockObject->SetActive(!current);
}

void UIChapterProgressController::UpdateWaves() {
  const std::vector<Ref<UIChapterSectorHierarchy>>& sectors = hierarchy_->sectors;
  // No chapter row means no levels, which hides every sector.
  const int32_t levels = currentChapter_ ? currentChapter_->Levels.Count() : 0;
  for (int32_t i = 0; i < std::ssize(sectors); ++i) {
    if (!sectors[i]) continue;
    // Undoes the extra height of an earlier current wave, on hidden sectors too.
    SetSectorHeight(i, 1);
    // The bar has a fixed set of sectors: with 8 of them, a chapter of 5 levels hides the last 3,
    // and one of 10 shows only its first 8.
    const bool shown = i < levels;
    sectors[i]->SetActive(shown);
    // Testing `shown` first keeps `i` inside the chapter's levels and guarantees that the row is
    // set.
    if (shown && sectors[i]->bossObject)
      sectors[i]->bossObject->SetActive(static_cast<bool>(currentChapter_->Levels[i]->HasBoss));
  }
}

void UIChapterProgressController::SetSectorHeight(int32_t sectorIndex, float multiplier) {
  const std::vector<Ref<UIChapterSectorHierarchy>>& sectors = hierarchy_->sectors;
  // An index outside the bar or an empty slot is ignored, so callers need not check first.
  if (sectorIndex < 0 || sectorIndex >= std::ssize(sectors) || !sectors[sectorIndex]) return;
  // A multiplier of 1.3 gives 117.
  sectors[sectorIndex]->Rect().SetHeight(multiplier * INITIAL_SECTOR_HEIGHT);
}

void UIChapterProgressController::OverrideSectorsHeight(float multiplier) {
  // Covers hidden sectors and the current one alike, and holds until the next layout or colouring
  // sets heights again.
  for (int32_t i = 0; i < std::ssize(hierarchy_->sectors); ++i) SetSectorHeight(i, multiplier);
}

void UIChapterProgressController::SetActive(bool active) {
  if (hierarchy_) hierarchy_->SetActive(active);
}

}  // namespace zavudu
