#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "ui/battle/chapters/chapters_map_data.h"
#include "ui/battle/chapters/scroll_list_controller.h"
#include "ui/framework/views.h"

namespace engine {
class Sequence;
class Tween;
}  // namespace engine

namespace zavudu {

class ActionsBusButton;
class IconsManager;
class InfiniteImageScroller;
struct UIChaptersMapHierarchy;
struct ZavuduSharedSettingsEntry;

struct UIChaptersMapScrollCellHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  /// The movable body; the template gives it a non-zero vertical offset, which zig-zags.
  Ref<engine::RectTransform> content;
  /// Joins the cell to the next one.
  Ref<engine::RectTransform> line;
  Ref<engine::UiImage> heroPortrait;
  Ref<engine::SceneObject> stageObject;
  Ref<engine::Text> stageLabel;
  Ref<engine::Button> button;
  Ref<engine::SceneObject> selectionObject;
  Ref<engine::SceneObject> lockObject;
  Ref<engine::SceneObject> checkmarkObject;
  Ref<engine::RectTransform> selectionRect;
  Ref<engine::SceneObject> frame;
  Ref<engine::UiImage> stageBackground;
  engine::Color currentColor = engine::Color::White();
  engine::Color lockedColor = engine::Color::White();
};

/// One chapter on the map. Passed chapters and the selected one ignore taps.
class UIChaptersMapScrollCellView final : public engine::ListCell {
 public:
  using ClickHandler = Delegate<void(const ChaptersMapScrollData&)>;

  void Fields(engine::FieldList& fields) override;
  void OnWake() override;
  void OnDestroy() override;

  /// Once per created cell.
  void Initialize(Context& context);
  void SetData(const ChaptersMapScrollData& row);
  void Subscribe(ClickHandler handler) { itemClickHandler_ = std::move(handler); }

  Ref<UIChaptersMapScrollCellHierarchy> hierarchy;
  std::optional<ChaptersMapScrollData> Data;

 private:
  void Reset();
  void HandleClick();
  void ShowPortrait();

  ClickHandler itemClickHandler_;
  Ref<ActionsBusButton> clickSubscription_;
  Ref<IconsManager> iconsManager_;
  Ref<engine::Tween> selectionTween_;
  engine::Vec2 initialSelectionSizeDelta_{};
};

/// The map's rows: chapter 1 up to some chapters past the current one, 150 units a cell. Tints
/// the map's images and slides its background as the list scrolls.
class UIChaptersMapScrollController final
    : public ScrollListController<UIChaptersMapScrollCellView> {
 public:
  static constexpr float CELL_SIZE = 150;

  UIChaptersMapScrollController(UIChaptersMapHierarchy& hierarchy, Context& context);
  ~UIChaptersMapScrollController() override;

  void SetData(std::vector<ChaptersMapScrollData> rows, int32_t currentChapter);
  void SetSelected(int32_t chapterNumber);
  void Select(const ChaptersMapScrollData& row);
  /// At once.
  void ScrollTo(int32_t chapterNumber);
  /// Selects that chapter and scrolls to it over 0.5 s.
  void ForceSelectAndScrollTo(int32_t chapterNumber);

  const std::vector<ChaptersMapScrollData>& Rows() const { return data_; }

  /// Runs after every `Select`.
  Action OnSelectionChanged;
  std::optional<ChaptersMapScrollData> SelectedData;

  int GetNumberOfCells() override { return static_cast<int>(data_.size()); }
  float GetCellViewSize(int) override { return CELL_SIZE; }
  engine::ListCell& GetCellView(int dataIndex) override;

 private:
  std::string ScrollItemName() const override;
  void HandleValueChanged();
  void RefreshLiveCells();

  Ref<UIChaptersMapHierarchy> hierarchy_;
  RowRef<ZavuduSharedSettingsEntry> settings_;
  std::vector<ChaptersMapScrollData> data_;
  std::unique_ptr<InfiniteImageScroller> mapImageScroller_;
};

}  // namespace zavudu
