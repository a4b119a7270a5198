#include "meta/city/city_camera_controller.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "core/context/context.h"
#include "engine/cameras/camera_brain.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "gameplay/props/building_config.h"
#include "gameplay/scene/level_scene_controller.h"
#include "meta/city/building_controller.h"
#include "meta/city/city_builder_controller.h"

namespace zavudu {
namespace {

constexpr float kDegreesToRadians = 0.017453292f;
/// How far the flight's camera stands from its point.
constexpr float kFlightDistance = 5;
constexpr float kBlendBack = 0.5f;
constexpr float kDefaultBlend = 2;

/// The least room that the flight's camera keeps between itself and the point it looks at.
constexpr float kLeastFlightDistance = 1;

/// The point on the line from the bounds' centre to the camera from which a view of the camera's
/// field just takes in the bounds' width.
engine::Vec3 ViewPoint(const engine::Bounds& bounds, const engine::Camera& camera) {
  const float width = std::max(bounds.Size().x, bounds.Size().z);
  const float tangent = std::tan(camera.FieldOfView() / 2 * kDegreesToRadians);
  const engine::Vec3 toCamera = camera.Object().Position() - bounds.Center();
  const float length = glm::length(toCamera);
  const engine::Vec3 direction = length > 1e-5f ? toCamera / length : engine::Vec3(0);
  return bounds.Center() + direction * width / (2 * tangent);
}

/// Where the flight's camera looks, and how far from it on the eye's side it stands.
struct Flight {
  engine::Vec3 point;
  float distance = kFlightDistance;
};

/// The flight to `point`, brought in towards `centre` so that its camera stands no farther back
/// than `eye`: behind the eye the hero's own head and shoulders fill the foot of the view. A
/// narrow scope's field puts the point far back, even behind the eye.
Flight KeptBeforeTheEye(engine::Vec3 centre, engine::Vec3 point, engine::Vec3 eye) {
  const float room = glm::distance(centre, eye);
  if (room <= kLeastFlightDistance) return {point};
  const engine::Vec3 towardsEye = (eye - centre) / room;
  const float along = std::min(glm::distance(centre, point), room - kLeastFlightDistance);
  return {centre + towardsEye * along, std::min(kFlightDistance, room - along)};
}

}  // namespace

void CityCameraController::SetController(CityBuilderController& controller) {
  controller_ = &controller;
}

void CameraFlightTask::Start() {
  lastCamera_ = LookAtCameraUtils::LookAt(lookAtPosition_, *context, duration_, false);
}

void CameraFlightTask::Stop() {
  if (lastCamera_ && lastCamera_->camera) lastCamera_->camera->SetEnabled(false);
  brain_ = engine::FindComponent<engine::CameraBrain>();
  if (brain_) brain_->SetDefaultBlendTime(kBlendBack);
  if (const auto scene = context->TryGetSharedObject<LevelSceneController>()) scene->ApplyAnchors();
  Complete();
}

void CameraFlightTask::Dispose() {
  if (brain_) brain_->SetDefaultBlendTime(kDefaultBlend);
  if (lastCamera_) lastCamera_->Dispose();
  lastCamera_.reset();
}

void CityCameraController::StartFx() {
  engine::Vec3 centre(0);
  const std::optional<engine::Vec3> point = TryGetPosition(&centre);
  const engine::Camera* camera = engine::Camera::Main();
  if (!point || !camera || !controller_) return;
  DisposeTask();
  const Flight flight = KeptBeforeTheEye(centre, *point, camera->Object().Position());
  task_ = std::make_unique<CameraFlightTask>(flight.point, flight.distance);
  task_->Init(controller_->context);
  task_->Start();
}

std::optional<engine::Vec3> CityCameraController::TryGetPosition(engine::Vec3* centre) {
  if (!BuildingToLeveUp) return std::nullopt;
  const std::optional<engine::Bounds> bounds = BuildingToLeveUp->DisplayFx();
  engine::Camera* camera = engine::Camera::Main();
  if (!bounds || !camera) return std::nullopt;
  if (centre) *centre = bounds->Center();
  return ViewPoint(*bounds, *camera);
}

void CityCameraController::ApplyLevel() {
  BuildingLevelConfig::enableAnimation = true;
  if (controller_) controller_->ApplyLevel();
}

void CityCameraController::EndFx() {
  if (task_ && !task_->IsCompleted()) task_->Stop();
}

void CityCameraController::ClearFx() {
  DisposeTask();
  if (BuildingToLeveUp && BuildingToLeveUp->activator) {
    BuildingToLeveUp->activator->freeze = false;
    BuildingToLeveUp->activator->Update();
  }
  BuildingToLeveUp = nullptr;
  if (!controller_) return;
  controller_->UpdateActivators();
  controller_->ApplyLevel();
}

void CityCameraController::OnDispose() { DisposeTask(); }

void CityCameraController::DisposeTask() {
  if (!task_) return;
  task_->Dispose();
  Retire(std::move(task_));
}

}  // namespace zavudu
