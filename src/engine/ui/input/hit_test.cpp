/*
 * Finds what a finger at a screen point would touch, and the reverse, a point at which a given
 * control would be touched. The search goes through the canvases and down each one's objects from
 * front to back, then climbs from the object hit to the nearest running control. Layouts are
 * settled first, so that rectangles are current.
 */
#include "engine/ui/input/hit_test.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input/control.h"
#include "engine/ui/input/pointer_router.h"
#include "engine/ui/layout/layouts.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

SceneObject* FrontmostAt(SceneObject& object, Vec2 point) {
  if (!object.ActiveSelf()) return nullptr;
  const auto* group = object.GetComponent<CanvasGroup>();
  // Such a group lets touches through for everything below it too, since the children are not
  // searched.
  if (group && group->Enabled() && !group->BlocksRaycasts()) return nullptr;

  bool caught = false;
  bool clipped = false;
  ForEachWidget(object, [&](const Widget& widget) {
    if (!widget.CatchesTouches() && !widget.ClipsChildren()) return;
    const bool inside = widget.Rectangle().ContainsWorldPoint(point);
    caught |= inside && widget.CatchesTouches();
    clipped |= !inside && widget.ClipsChildren();
  });
  // A point outside a clipping widget misses the children as well, even where their rectangles
  // reach beyond it.
  if (clipped) return nullptr;
  // Later children lie in front, so the last is tried first, and the object itself only after all
  // of them.
  for (int i = object.ChildCount(); i-- > 0;) {
    if (SceneObject* hit = FrontmostAt(object.Child(i), point)) return hit;
  }
  return caught ? &object : nullptr;
}

}  // namespace

SceneObject* UiObjectAt(Vec2 point) {
  Get<Layouts>().Settle();
  const std::vector<Canvas*>& canvases = Get<Ui>().ScreenCanvases();
  for (size_t i = canvases.size(); i-- > 0;) {
    if (!canvases[i]->Rectangle().WorldRect().Contains(point)) continue;
    if (SceneObject* hit = FrontmostAt(canvases[i]->Object(), point)) return hit;
  }
  return nullptr;
}

Control* ControlOf(const SceneObject* object) {
  for (; object; object = object->Parent()) {
    auto* control = object->GetComponent<Control>();
    if (control && control->IsActiveAndEnabled()) return control;
  }
  return nullptr;
}

std::optional<Vec2> TouchPointOf(const Control& control, bool besideOverlay) {
  if (!control.IsActiveAndEnabled()) return std::nullopt;
  Get<Layouts>().Settle();
  const Rect box = control.Rectangle().WorldRect();
  const PointerRouter* router = besideOverlay ? Engine::Current().Find<PointerRouter>() : nullptr;
  // The middle comes first, then points a tenth in from the edges: a box from x = 100 that is 200
  // wide is tried at 200, 120 and 280.
  for (const float y : {0.5f, 0.1f, 0.9f}) {
    for (const float x : {0.5f, 0.1f, 0.9f}) {
      const Vec2 point = box.Min() + box.Size() * Vec2(x, y);
      if (router && router->isCovered(point)) continue;
      if (ControlAt(point) == &control) return point;
    }
  }
  return std::nullopt;
}

}  // namespace engine
