/*
 * Picks the fade tween for an object by the components it carries.
 */
#include "ui/framework/tweens/dynamic_tween_alpha_controller.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/ui_tweens.h"

namespace zavudu {

engine::ValueTween* UiDynamicTweenAlphaController::Handle(engine::SceneObject& target, float alpha,
                                                          float duration) const {
  // The group is tried first: an object with both a canvas group and a graphic has only the group
  // faded.
  if (auto* group = target.GetComponent<engine::CanvasGroup>()) {
    return &engine::tween::Fade(*group, alpha, duration);
  }
  if (auto* graphic = target.GetComponent<engine::Graphic>()) {
    return &engine::tween::Fade(*graphic, alpha, duration);
  }
  return nullptr;
}

}  // namespace zavudu
