#pragma once

#include <vector>

#include "core/ownership.h"
#include "engine/data/fields.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace zavudu {

/// Cells along X, Y and Z, authored as three numbers.
struct GridSize {
  int32_t x = 1;
  int32_t y = 1;
  int32_t z = 1;
};

/// A fill level shown as a pile of copies of one template laid out in a 3D grid: Y layers, then
/// X rows, then Z cells. The first round(progress x cells) copies show, halves rounding to even.
class GridStackView final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override;
  void OnFieldsChanged() override { dirty_ = true; }

  /// Lays the grid out now. A changed template destroys the copies made from the old one.
  void Build();
  /// The copies shown by the last build that showed any.
  int32_t GetCount() const { return lastCount_; }

  Ref<engine::SceneObject> templateObject;
  GridSize size;
  /// Between neighbouring cells, on top of the template's size when `useBounds` is set.
  engine::Vec3 padding{0};
  /// Local position of the first cell.
  engine::Vec3 offset{0};
  /// In [0, 1].
  float progress = 0;
  bool useBounds = true;

 protected:
  void OnUpdate() override;

 private:
  engine::Vec3 Spacing() const;

  std::vector<Ref<engine::SceneObject>> objects_;
  Ref<engine::SceneObject> lastTemplate_;
  bool dirty_ = true;
  int32_t lastCount_ = 0;
};

}  // namespace zavudu

namespace engine {

template <>
struct FieldTraits<zavudu::GridSize> {
  static void Load(zavudu::GridSize& value, const DataNode& node, const LoadContext& context);
  static void Remap(zavudu::GridSize&, const CloneMap&) {}
};

}  // namespace engine
