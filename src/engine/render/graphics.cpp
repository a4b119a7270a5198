/*
 * Draws a frame in a fixed order: cameras with target textures first, so that the screen can show
 * their results, then the remaining cameras with the overlays on top. Overlays are held as bare
 * pointers and dropped on each call.
 */
#include "engine/render/graphics.h"

#include "engine/render/camera.h"

namespace engine {

Graphics::Graphics() { Engine::Current().Phase(FramePhase::Draw).Add(this, &Graphics::DrawFrame); }

void Graphics::SubmitOverlay(const DrawList& list, int order) {
  if (IsDrawing()) overlays_.emplace_back(order, &list);
}

void Graphics::DrawFrame() {
  if (!IsDrawing()) return overlays_.clear();

  // Sorting a copy keeps `cameras` in the order that `Camera::Main` relies on. The sort is stable,
  // so at equal depth the older camera is drawn first.
  std::vector<Camera*> ordered = cameras;
  std::ranges::stable_sort(ordered, {}, &Camera::Depth);
  for (const Camera* camera : ordered) DrawToTexture(*camera);
  std::erase_if(ordered, [](const Camera* camera) { return camera->TargetTexture() != nullptr; });

  CollectingOverlays.Raise();
  std::ranges::stable_sort(overlays_, {}, [](const auto& overlay) { return overlay.first; });
  std::vector<const DrawList*> lists;
  for (const auto& overlay : overlays_) lists.push_back(overlay.second);
  overlays_.clear();

  device_->DrawScreen(ordered, lists);
  stats_ = device_->TakeStats();
}

void Graphics::DrawToTexture(const Camera& camera) {
  if (device_ && camera.TargetTexture()) device_->DrawToTexture(camera);
}

}  // namespace engine
