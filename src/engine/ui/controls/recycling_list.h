#pragma once

#include <vector>

#include "engine/tween/ease.h"
#include "engine/ui/controls/scroll_view.h"

namespace engine {

/// The root of one cell of a recycling list; a view derives from it.
class ListCell : public Widget {
 public:
  /// -1 while the cell waits to be used again.
  int DataIndex() const { return dataIndex_; }
  bool IsVisible() const { return dataIndex_ >= 0; }

 private:
  friend class RecyclingList;

  int dataIndex_ = -1;
  Ref<const ListCell> model_;
};

/// What a recycling list asks about its rows.
class ListSource {
 public:
  virtual ~ListSource() = default;
  virtual int GetNumberOfCells() = 0;
  /// Along the list.
  virtual float GetCellViewSize(int dataIndex) = 0;
  /// Takes a cell with `RecyclingList::TakeCell` and fills it in.
  virtual ListCell& GetCellView(int dataIndex) = 0;
};

/// A scroll view along one axis that has cells only for the rows in sight. Positions along it are
/// layout units from its left or top end. With `snap`, once a drag and its glide are over, it eases
/// the nearest row to where the first one starts, after the padding.
class RecyclingList final : public ScrollView {
 public:
  struct Taken {
    ListCell& cell;
    /// False for one that has shown a row before.
    bool isNew;
  };
  struct Jump {
    /// The point of the viewport and the point of the cell that are brought together, from 0 at
    /// their starts to 1 at their ends.
    float viewOffset = 0;
    float cellOffset = 0;
    /// Counts the spacing on both sides as part of the cell.
    bool useSpacing = true;
    Ease ease = Ease::Linear;
    /// In real seconds; 0 jumps at once.
    float duration = 0;
  };

  void Fields(FieldList& fields) override;

  void SetSource(Ref<ListSource> source) { source_ = std::move(source); }
  /// Asks the source for everything again, and goes to the start.
  void Reload();
  /// Destroys every cell and forgets the rows.
  void Clear();
  /// A waiting copy of `model`, or a new one.
  Taken TakeCell(const ListCell& model);

  int CellCount() const { return static_cast<int>(spans_.size()); }
  /// Null for a row that is out of sight.
  ListCell* CellAt(int dataIndex) const;
  /// 0 when there are no rows.
  int FirstVisibleIndex() const { return IndexAt(ScrollPosition()); }
  float ScrollPosition() const;
  /// Clamped to the list.
  void SetScrollPosition(float position);
  /// The index is clamped to the rows.
  void JumpToDataIndex(int dataIndex, const Jump& jump);

  /// With the scroll position.
  Signal<float> Scrolled;
  Signal<bool> ScrollingChanged;
  Signal<ListCell&> CellVisibilityChanged;

 private:
  struct Span {
    float start;
    float size;
  };

  void OnLateUpdate() override;
  int Axis() const { return Horizontal() ? 0 : 1; }
  int IndexAt(float position) const;
  void RefreshCells();
  void Show(int dataIndex);
  void HideOutside(int first, int last);
  void Snap();

  float spacing_ = 0;
  /// Before the first cell and after the last.
  Vec2 padding_;
  /// How far out of sight cells are kept, for what they draw outside their rectangles.
  float lookAhead_ = 0;
  bool snap_ = false;
  Ref<ListSource> source_;
  std::vector<Span> spans_;
  std::vector<Ref<ListCell>> cells_;
  float announcedPosition_ = 0;
  bool announcedScrolling_ = false;
};

}  // namespace engine
