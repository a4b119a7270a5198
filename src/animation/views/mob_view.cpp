/*
 * Ties together the parts of a mob, the animator holder and the controller that finds its clips.
 * Plays go to the controller and then, with the same request object, to the nested views. Reset
 * disposes first and then swaps in a new holder and controller, so pointers to the old ones must
 * not be kept across it.
 */
#include "animation/views/mob_view.h"

#include "animation/playback/animator_holder.h"
#include "animation/views/mob_view_controller.h"
#include "engine/render/renderer.h"
#include "foundation/text/strings.h"

namespace zavudu {

using engine::SceneObject;

constexpr float kIdleChangeSeconds = 0.3f;

MobView::MobView(Ref<Context> context) : context_(std::move(context)) { Reset(); }

// AnimatorHolder is complete here, as its unique_ptr needs; the header only declares it.
MobView::~MobView() = default;

void MobView::Reset() {
  Dispose();
  Retire(std::exchange(animatorHolder_, std::make_unique<AnimatorHolder>(*context_)));
  // The model belongs to the holder, so it has to be taken again from each new one.
  animatorModel = animatorHolder_->model;
  Retire(std::exchange(animatorController, std::make_unique<AnimatorOverrideStatesController>(
                                               context_, AnimatorControllerType::Dynamic)));
}

void MobView::Dispose() {
  // Both are still null on the first call, which the constructor makes through Reset.
  if (animatorHolder_) animatorHolder_->Dispose();
  if (animatorController) animatorController->Dispose();
  Retire(std::move(iAnimator_));
  for (const auto& asset : assets_) {
    asset->added = false;
    asset->Dispose();
  }
}

void MobView::Play(const std::string& stateName) {
  const auto args = std::make_shared<AnimationArgs>(stateName);
  args->allowIdleFallback = true;
  Play(args);
}

bool MobView::Play(const AnimationRequest& args) {
  const bool started = animatorController->Play(args);
  // An index checked against the current size stays usable if a callback run by a play adds or
  // drops assets.
  for (size_t i = 0; hasMobChildren && i < assets_.size(); ++i) {
    if (assets_[i]->child) assets_[i]->child->Play(args);
  }
  return started;
}

void MobView::TrySetIdle(const std::string& tag) {
  const ClipRef clip = animatorController->TryGetClip(tag);
  if (!clip) return;
  // Lasts until the controller's UpdateIdle writes the clip of the IDLE tag again, as it does
  // after each appended layer for the holders it targets.
  animatorModel->idleClip = clip;
  ReplayIdle();
}

void MobView::ReplayIdle() {
  const ClipRef& clip = animatorModel->idleClip;
  if (!clip || !animatorModel->playingIdle) return;
  const auto args = std::make_shared<AnimationArgs>();
  args->SetClipData(clip);
  args->index = clip->index;
  args->transitionDuration = kIdleChangeSeconds;
  animatorController->Play(args);
}

SceneObject* MobView::GetAnchor(std::string_view name, SceneObject* parent) const {
  if (name.empty()) return parent;
  const std::string nameNoCase = ToLower(name);
  for (const auto& asset : assets_) {
    // An instance implies a transform, which is why the next line can use it unchecked.
    if (!asset->Instance() || (parent && asset->Instance() != parent)) continue;
    if (SceneObject* anchor = asset->transform->GetChild(nameNoCase)) return anchor;
  }
  return parent;
}

void MobView::SetLayer(int layer) {
  for (const auto& asset : assets_) {
    if (asset->transform) asset->transform->SetLayer(layer);
  }
}

void MobView::DisableShadows() {
  if (!Instance()) return;
  // Covers what hangs below the rig at this moment; models attached later keep their own setting.
  for (auto* renderer : Instance()->GetComponentsInChildren<engine::Renderer>()) {
    renderer->SetCastShadows(false);
  }
}

void MobView::AddAsset(std::unique_ptr<MobAsset> asset) {
  AssetAdded.Invoke(*assets_.emplace_back(std::move(asset)));
}

void MobView::RemoveAssets(int32_t slotId, bool animation) {
  // Runs backwards, so that an erase only shifts assets already seen: dropping index 1 of three
  // moves index 2 down, which was visited first.
  for (size_t i = assets_.size(); i-- > 0;) {
    if (assets_[i]->slotId != slotId || assets_[i]->animation() != animation) continue;
    std::unique_ptr<MobAsset> asset = std::move(assets_[i]);
    assets_.erase(assets_.begin() + i);
    asset->Dispose();
    // Listeners find the asset disposed and already off the list, but the object itself lives
    // until it is retired below.
    AssetRemoved.Invoke(*asset);
    Retire(std::move(asset));
  }
}

}  // namespace zavudu
