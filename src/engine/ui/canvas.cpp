#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/ui/ui.h"

namespace engine {
namespace {

Vec2 ScreenPixels() {
  const ScreenSize screen = Engine::Current().Screen();
  return glm::max(Vec2(screen.width, screen.height), Vec2(1));
}

}  // namespace

Canvas* Canvas::Of(const SceneObject& object) {
  Canvas* outer = object.Parent() ? Of(*object.Parent()) : nullptr;
  return outer ? outer : object.GetComponent<Canvas>();
}

void Canvas::Fields(FieldList& fields) {
  fields.Add("space", space_);
  fields.Add("sortingOrder", sortingOrder_);
  fields.Add("onTop", onTop_);
  fields.Add("reference", referenceResolution_);
  fields.Add("match", match_);
}

float Canvas::ScaleFactor() const {
  if (!IsRoot()) return Of(Object())->ScaleFactor();
  if (space_ == CanvasSpace::World) return 1;
  const Vec2 ratio = ScreenPixels() / referenceResolution_;
  if (!match_) return std::min(ratio.x, ratio.y);
  return std::pow(ratio.x, 1 - *match_) * std::pow(ratio.y, *match_);
}

void Canvas::SetMatch(std::optional<float> match) {
  match_ = match;
  FitScreen();
}

void Canvas::FitScreen() {
  if (space_ != CanvasSpace::Screen || !IsRoot()) return;
  const float scale = ScaleFactor();
  Rectangle().SetPivot(Vec2(0.5f));
  Rectangle().SetSize(ScreenPixels() / scale);
  Object().SetLocalScale(Vec3(scale));
  Object().SetPosition(Vec3(ScreenPixels() / 2.0f, 0));
}

void Canvas::OnEnable() {
  Get<Ui>().Add(*this);
  FitScreen();
}

void Canvas::OnDisable() { Get<Ui>().Remove(*this); }

}  // namespace engine
