/*
 * Reports the object's rectangle, grown by a margin, as a box in world space, and is listed with
 * `Ui` while enabled.
 */
#include "engine/ui/layout/texts_keep_clear.h"

#include "engine/data/fields.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace engine {

void TextsKeepClear::Fields(FieldList& fields) { fields.Add("margin", margin_); }

Rect TextsKeepClear::ClearRect() const {
  const Rect local = RectTransform::Of(Object()).LocalRect();
  // The margin is added before the transform, so it scales with the object: 8 units at a scale of
  // 2 give 16 pixels.
  const Vec2 low = local.Min() - Vec2(margin_), high = local.Max() + Vec2(margin_);
  const Bounds box = Bounds{Vec3(low, 0), Vec3(high, 0)}.Transformed(Object().WorldMatrix());
  return {box.min.x, box.min.y, box.Size().x, box.Size().y};
}

void TextsKeepClear::OnEnable() { Get<Ui>().Add(*this); }

void TextsKeepClear::OnDisable() { Get<Ui>().Remove(*this); }

}  // namespace engine
