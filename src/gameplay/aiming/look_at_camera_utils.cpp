/*
 * Makes virtual cameras for a short view of an object or a point, with each overload ending in the
 * one that takes a template name. That one instantiates the template, aims its camera and hands
 * back a handle. The follow offset is computed once, from where the main camera stands at the
 * call, and is not updated here afterwards. Disposing of the handle destroys the objects it refers
 * to.
 */
#include "gameplay/aiming/look_at_camera_utils.h"

#include "core/context/context.h"
#include "engine/assets/folder_source.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/templates/template.h"
#include "gameplay/scene/level_scene_controller.h"
#include "gameplay/settings/main_game_settings.h"

namespace zavudu::LookAtCameraUtils {
namespace {

engine::Vec3 FollowOffset(const engine::SceneObject& target, Context& context, float extraDistance,
                          bool keepDistance, std::optional<float> height) {
  const Ref<LevelSceneController> scene = context.TryGetSharedObject<LevelSceneController>();
  // Without a main camera the eye falls on the target itself, so the direction is zero and only a
  // given height moves the camera off it.
  const engine::Vec3 eye =
      scene && scene->MainCamera ? scene->MainCamera->Object().Position() : target.Position();
  const engine::Vec3 v = eye - target.Position();
  const float length = glm::length(v);
  // For a main camera 10 units away and an extra distance of 3, this is 13 when the distance is
  // kept and 3 when it is not.
  const float distance = keepDistance ? length + extraDistance : extraDistance;
  const engine::Vec3 direction = length > 0.00001f ? v / length : engine::Vec3(0);
  engine::Vec3 offset = direction * distance;
  // The height is set after the scaling, so the final offset can be longer or shorter than the
  // distance.
  if (height) offset.y = *height;
  return offset;
}

}  // namespace

void LookAtCameraHandle::Dispose() {
  if (camera) camera->Object().Destroy();
  if (temp) temp->Destroy();
  // Resetting both references makes a second call do nothing.
  camera.Reset();
  temp.Reset();
}

std::unique_ptr<LookAtCameraHandle> LookAt(engine::SceneObject* target, Context& context,
                                           float extraDistance, bool keepDistance,
                                           std::optional<float> height,
                                           const std::string& templateName) {
  if (!target) return nullptr;
  const auto source = engine::Resources().Load<engine::Template>(templateName);
  engine::SceneObject& object = engine::Instantiate(*source);
  auto handle = std::make_unique<LookAtCameraHandle>();
  engine::VirtualCamera* camera = object.GetComponentInChildren<engine::VirtualCamera>();
  // A template without a virtual camera in it gets one on its root object.
  if (!camera) camera = &object.AddComponent<engine::VirtualCamera>();
  handle->camera = camera;
  camera->SetFollow(target);
  camera->SetLookAt(target);
  // A camera that reports no follow offset is left without one, and the distance and height
  // arguments then have no effect.
  if (camera->FollowOffset())
    camera->SetFollowOffset(FollowOffset(*target, context, extraDistance, keepDistance, height));
  return handle;
}

std::unique_ptr<LookAtCameraHandle> LookAt(engine::Vec3 point, Context& context,
                                           float extraDistance, bool keepDistance,
                                           std::optional<float> height) {
  engine::SceneObject& temp = engine::SceneObject::Create("temp");
  // The position must be set before the call below, which measures the offset from it.
  temp.SetPosition(point);
  auto handle = LookAt(&temp, context, extraDistance, keepDistance, height);
  // The target passed above is never null, so the handle is not null either.
  handle->temp = temp;
  return handle;
}

std::unique_ptr<LookAtCameraHandle> LookAt(engine::SceneObject* target, Context& context,
                                           float extraDistance, bool keepDistance) {
  const auto settings = GetMainGameSettings(context);
  // The extra distance adds to the one from the settings: 7 there and 2 here make 9, plus the
  // present distance when that is kept.
  return LookAt(target, context, settings->bossExitCameraDistance + extraDistance, keepDistance,
                settings->bossExitCameraHeight);
}

}  // namespace zavudu::LookAtCameraUtils
