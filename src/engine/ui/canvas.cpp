#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

constexpr Vec2 kFloorReference{1080, 1920};

Vec2 ScreenPixels() {
  const ScreenSize screen = Engine::Current().Screen();
  return glm::max(Vec2(screen.width, screen.height), Vec2(1));
}

float FitToScreen(Vec2 reference) {
  const Vec2 ratio = ScreenPixels() / reference;
  return std::min(ratio.x, ratio.y);
}

}  // namespace

float ScreenFloorScale(Vec3 origin, float minPixelsPerMetre) {
  const Camera* camera = Camera::Main();
  if (minPixelsPerMetre <= 0 || !camera) return 1;
  const Vec3 seen = camera->WorldToScreenPoint(origin);
  if (seen.z <= 0) return 1;
  const float metresPerPixel = glm::distance(camera->ScreenToWorldPoint(seen),
                                             camera->ScreenToWorldPoint(seen + Vec3(0, 1, 0)));
  const float pixelsPerMetre = metresPerPixel > 0 ? 1 / metresPerPixel : 0;
  const float floor = minPixelsPerMetre * FitToScreen(kFloorReference);
  return pixelsPerMetre > 0 ? std::max(1.0f, floor / pixelsPerMetre) : 1;
}

Canvas* Canvas::Of(const SceneObject& object) {
  Canvas* outer = object.Parent() ? Of(*object.Parent()) : nullptr;
  return outer ? outer : object.GetComponent<Canvas>();
}

void Canvas::Fields(FieldList& fields) {
  fields.Add("space", space_);
  fields.Add("sortingOrder", sortingOrder_);
  fields.Add("onTop", onTop_);
  fields.Add("minPixelsPerMetre", minPixelsPerMetre_);
  fields.Add("reference", referenceResolution_);
  fields.Add("match", match_);
}

float Canvas::ScaleFactor() const {
  if (!IsRoot()) return Of(Object())->ScaleFactor();
  if (space_ == CanvasSpace::World) return 1;
  if (!match_) return FitToScreen(referenceResolution_);
  const Vec2 ratio = ScreenPixels() / referenceResolution_;
  return std::pow(ratio.x, 1 - *match_) * std::pow(ratio.y, *match_);
}

Mat4 Canvas::DrawnMatrix() const {
  const Mat4& world = Object().WorldMatrix();
  if (space_ != CanvasSpace::World) return world;
  return world *
         ComposeMatrix({}, {}, Vec3(ScreenFloorScale(Object().Position(), minPixelsPerMetre_)));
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
