#include "engine/ui/canvas.h"

#include <cmath>
#include <limits>

#include "engine/render/camera.h"
#include "engine/ui/graphics/world_text_layout.h"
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

/// The least move along one axis of the span from `low` to `high` hung at `at`: while `at` is on
/// the screen's span from `from` to `to`, one that leaves it `margin` inside it (centred when it
/// is wider), else one that takes it `margin` past the edge that `at` has passed.
float KeepAxis(float at, float low, float high, float from, float to, float margin) {
  if (at < from) return std::min(0.0f, from - margin - high);
  if (at > to) return std::max(0.0f, to + margin - low);
  from += margin;
  to -= margin;
  if (high - low > to - from) return (from + to - low - high) / 2;
  if (low < from) return from - low;
  if (high > to) return to - high;
  return 0;
}

/// The world move that keeps the rectangle `local` of a thing drawn with `world` whole on the
/// screen as `camera` shows it, or whole off it, by `KeepAxis` about its origin; none when a corner
/// is behind the camera.
Vec3 ScreenKeep(const Camera& camera, const Mat4& world, const Rect& local, float margin) {
  const Vec3 origin = camera.WorldToScreenPoint(Vec3(world[3]));
  if (origin.z <= 0) return Vec3(0);
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  for (const Vec2& corner :
       {local.Min(), local.Max(), Vec2(local.x, local.Max().y), Vec2(local.Max().x, local.y)}) {
    const Vec3 seen = camera.WorldToScreenPoint(Vec3(world * Vec4(corner, 0, 1)));
    if (seen.z <= 0) return Vec3(0);
    low = glm::min(low, Vec2(seen));
    high = glm::max(high, Vec2(seen));
  }
  const Rect screen = camera.PixelRect();
  const Vec2 move(KeepAxis(origin.x, low.x, high.x, screen.x, screen.Max().x, margin),
                  KeepAxis(origin.y, low.y, high.y, screen.y, screen.Max().y, margin));
  return WorldShift(camera, Vec2(origin), origin.z, move);
}

/// The screen pixels that a metre at `origin` covers across, as `camera` shows it; 0 behind it.
float PixelsPerMetre(const Camera& camera, Vec3 origin) {
  const Vec3 seen = camera.WorldToScreenPoint(origin);
  if (seen.z <= 0) return 0;
  const float metresPerPixel = glm::distance(camera.ScreenToWorldPoint(seen),
                                             camera.ScreenToWorldPoint(seen + Vec3(0, 1, 0)));
  return metresPerPixel > 0 ? 1 / metresPerPixel : 0;
}

}  // namespace

float ScreenFloorScale(Vec3 origin, float minPixelsPerMetre) {
  const Camera* camera = Camera::Main();
  if (minPixelsPerMetre <= 0 || !camera) return 1;
  const float pixelsPerMetre = PixelsPerMetre(*camera, origin);
  const float floor = minPixelsPerMetre * FitToScreen(kFloorReference);
  return pixelsPerMetre > 0 ? std::max(1.0f, floor / pixelsPerMetre) : 1;
}

float ScreenCeilingScale(Vec3 origin, float height, float share) {
  const Camera* camera = Camera::Main();
  if (share <= 0 || height <= 0 || !camera) return 1;
  const float pixels = height * PixelsPerMetre(*camera, origin);
  const float ceiling = share * camera->PixelRect().height;
  return pixels > ceiling ? ceiling / pixels : 1;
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
  fields.Add("screenMargin", screenMargin_);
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
  const Mat4 grown =
      world *
      ComposeMatrix({}, {}, Vec3(ScreenFloorScale(Object().Position(), minPixelsPerMetre_)));
  const Camera* camera = Camera::Main();
  if (!screenMargin_ || !camera) return grown;
  const float margin = *screenMargin_ * FitToScreen(kFloorReference);
  const Vec3 move = ScreenKeep(*camera, grown, Rectangle().LocalRect(), margin);
  return ComposeMatrix(move, {}, Vec3(1)) * grown;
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
