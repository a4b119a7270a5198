/*
 * Fills a 3D grid with copies of a template so that the number of visible copies shows the
 * progress. A field change only marks the view dirty, and the next update calls Build, so several
 * changes before that update cost one build. Build keeps its copies between runs and switches them
 * on or off. Code that writes the public members directly must call Build itself.
 */
#include "meta/city/grid_stack_view.h"

#include <stdexcept>

#include "engine/math/scalar.h"
#include "engine/render/renderer.h"
#include "engine/templates/template.h"

namespace engine {

void FieldTraits<zavudu::GridSize>::Load(zavudu::GridSize& value, const DataNode& node,
                                         const LoadContext& context) {
  const std::vector<int32_t> cells = ReadValue<std::vector<int32_t>>(node, context);
  // Exactly three numbers, in the order X, Y, Z; any other length throws.
  if (cells.size() != 3) throw std::invalid_argument("A grid size takes three numbers");
  value = {cells[0], cells[1], cells[2]};
}

}  // namespace engine

namespace zavudu {

void GridStackView::Fields(engine::FieldList& fields) {
  fields.Require("template", templateObject);
  fields.Add("size", size);
  fields.Add("padding", padding);
  fields.Add("offset", offset);
  fields.Add("progress", progress);
  fields.Add("useBounds", useBounds);
}

void GridStackView::OnUpdate() {
  if (dirty_) Build();
}

engine::Vec3 GridStackView::Spacing() const {
  engine::Vec3 spacing = padding;
  if (!useBounds || !templateObject) return spacing;
  std::optional<engine::Bounds> bounds;
  for (engine::Renderer* renderer :
       templateObject->GetComponentsInChildren<engine::Renderer>(engine::Inactive::Include)) {
    const engine::Bounds each = renderer->WorldBounds();
    bounds ? bounds->Encapsulate(each) : void(bounds = each);
  }
  return bounds ? spacing + bounds->Size() : spacing;
}

void GridStackView::Build() {
  dirty_ = false;
  if (templateObject.Get() != lastTemplate_.Get()) {
    for (const Ref<engine::SceneObject>& copy : objects_) {
      if (copy) copy->Destroy();
    }
    objects_.clear();
    lastTemplate_ = templateObject;
  }
  if (!templateObject) return;
  const engine::Vec3 spacing = Spacing();
  const double cells = static_cast<double>(size.x) * size.y * size.z;
  // Size 2 x 3 x 2 at progress 0.5 gives 12 cells and a count of 6: the bottom layer's four and
  // two of the next.
  const int32_t count = progress <= 0 ? -1 : engine::RoundToInt(progress * cells);
  size_t n = 0;
  for (int32_t i = 0; i < size.y; ++i) {
    for (int32_t j = 0; j < size.x; ++j) {
      for (int32_t k = 0; k < size.z; ++k, ++n) {
        const bool show = static_cast<int32_t>(n) < count;
        if (n < objects_.size()) {
          objects_[n]->SetActive(show);
        } else if (show) {
          // Shown cells always come first, so a missing copy has index n exactly at the end of the
          // list.
          objects_.emplace_back(&engine::Instantiate(*templateObject, &Object()));
          objects_.back()->SetActive(true);
        }
        if (!show) continue;
        objects_[n]->SetLocalPosition(
            {spacing.x * j + offset.x, spacing.y * i + offset.y, spacing.z * k + offset.z});
        objects_[n]->SetLocalRotation(engine::Quat(1, 0, 0, 0));
        lastCount_ = static_cast<int32_t>(n) + 1;
      }
    }
  }
  // After the grid shrinks, copies beyond its last cell are hidden and kept for reuse.
  for (; n < objects_.size(); ++n) objects_[n]->SetActive(false);
}

}  // namespace zavudu
