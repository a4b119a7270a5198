#pragma once

#include <vector>

#include "content/rows/row_ref.h"
#include "core/context/disposable_list.h"
#include "engine/math/color.h"
#include "ui/framework/views.h"

namespace engine {
class CanvasGroup;
class UiImage;
}  // namespace engine

namespace zavudu {

class Context;
class IconsManager;
struct ChaptersEntry;
struct LevelArgs;

/// The colours of the sectors before, at and after the current wave.
struct ChapterProgressColorScheme {
  void Fields(engine::FieldList& fields) {
    fields.Add("completed", completed);
    fields.Add("current", current);
    fields.Add("future", future);
  }

  engine::Color completed = engine::Color::White();
  engine::Color current = engine::Color::White();
  engine::Color future = engine::Color::White();
};

/// One wave's slot on the bar.
struct UIChapterSectorHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::UiImage> image;
  Ref<engine::SceneObject> bossObject;
  Ref<engine::CanvasGroup> cross;
};

/// A chapter's icon in its frame, locked while it is not the current one.
struct UIChapterIconHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;
  void SetFrameColor(bool current) const;

  Ref<engine::UiImage> art;
  Ref<engine::UiImage> frame;
  Ref<engine::SceneObject> lockObject;
  engine::Color currentColor = engine::Color::White();
  engine::Color nextColor = engine::Color::White();
};

struct UIChapterProgressHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  /// In display order.
  std::vector<Ref<UIChapterSectorHierarchy>> sectors;
  Ref<UIChapterIconHierarchy> currentChapter;
  Ref<UIChapterIconHierarchy> nextChapter;
  Ref<engine::CanvasGroup> canvasGroup;
  ChapterProgressColorScheme colorScheme;
};

/// The waves of one chapter as a row of sectors between its icon and the next chapter's. Chapter
/// numbers count from 1 and loop past the last chapter row.
class UIChapterProgressController final : public DisposableList {
 public:
  static constexpr float INITIAL_SECTOR_HEIGHT = 90;

  UIChapterProgressController(UIChapterProgressHierarchy& hierarchy, Context& context);

  void InitCustomChapter(int32_t chapterNumber);
  /// The chapter of the level being played, coloured up to its wave.
  void InitWithColor();
  /// Completed before the level's wave, current (and taller) at it, future after it.
  void ApplyColorScheme(const LevelArgs& level);
  void UpdateIcon(UIChapterIconHierarchy& icon, const RowRef<ChaptersEntry>& chapter, bool current);
  /// Shows a sector for each level of the current chapter, with its boss marker.
  void UpdateWaves();
  /// The sector's height becomes `multiplier` × 90; its width stays.
  void SetSectorHeight(int32_t sectorIndex, float multiplier);
  void OverrideSectorsHeight(float multiplier);
  void SetActive(bool active);

 private:
  Ref<UIChapterProgressHierarchy> hierarchy_;
  Context& context_;
  Ref<IconsManager> iconsManager_;
  RowRef<ChaptersEntry> currentChapter_;
  RowRef<ChaptersEntry> nextChapter_;
};

}  // namespace zavudu
