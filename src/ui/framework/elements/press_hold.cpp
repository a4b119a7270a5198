#include "ui/framework/elements/press_hold.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/rect_transform.h"

namespace zavudu {
namespace {

constexpr const char* kCoverName = "PressHold";

/// The screen's cover, made at its first hold: a clear image over the whole screen that blocks.
engine::SceneObject& CoverOf(engine::SceneObject& screen) {
  if (engine::SceneObject* cover = screen.Find(kCoverName)) return *cover;
  engine::SceneObject& cover = engine::SceneObject::Create(kCoverName, &screen);
  engine::RectTransform::Of(cover).FillParent();
  auto& image = cover.AddComponent<engine::UiImage>();
  image.SetColor(engine::Color::Clear());
  image.SetBlocksTouches(true);
  return cover;
}

/// Raises the screen's cover, frontmost over what the screen shows since its last hold, with no
/// end.
engine::SceneObject& RaiseCover(engine::SceneObject& screen) {
  engine::SceneObject& cover = CoverOf(screen);
  engine::tween::KillAllOf(cover);
  cover.SetAsLastSibling();
  cover.SetActive(true);
  return cover;
}

}  // namespace

void HoldPressesTillShown(engine::SceneObject& screen) { RaiseCover(screen); }

void HoldPresses(engine::SceneObject& screen, float seconds) {
  engine::SceneObject& cover = RaiseCover(screen);
  engine::tween::Delayed(cover, seconds, {&cover, [&cover] { cover.SetActive(false); }})
      .SetUnscaled();
}

}  // namespace zavudu
