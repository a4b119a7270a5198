/*
 * Turns the assets of a view into scene objects on one rig and finds the rig its animator. Combine
 * sorts the assets, attaches the new ones and marks the animator's model as changed. Attaching a
 * rig sets `rig_`, which the models and nested views attached after it take as their parent. The
 * first registry factory that accepts the rig supplies the animator, which then goes to the
 * animator controller.
 */
#include <algorithm>

#include "animation/animators/engine_animator.h"
#include "animation/playback/animator_holder.h"
#include "animation/views/mob_view.h"
#include "animation/views/mob_view_controller.h"
#include "assets/graphics/render_hierarchy_utils.h"
#include "content/store/content.h"
#include "core/registry/assembly_scanner_utils.h"
#include "engine/animator/animator.h"
#include "tables/battle/mob_view_tables.h"

namespace zavudu {
namespace {

constexpr char kMixed[] = "mixed";

/// One of each factory that the registry lists, made for the first view that looks.
const std::vector<std::unique_ptr<IAnimatorFactory>>& Fabrics(const Context& context) {
  static const auto fabrics =
      AssemblyScannerUtils::CreateInstances<IAnimatorFactory>(*context.assemblyScanner);
  return fabrics;
}

using AnimatorLayer = AnimatorOverrideStatesController::Layer;

}  // namespace

void MobView::Combine(bool rebind) {
  // Assets of one type keep their order. A rig has to sort ahead of the models and nested views of
  // its batch, as those read `rig_` when they are attached.
  std::ranges::stable_sort(assets_, {}, [](const auto& asset) { return asset->type; });
  for (size_t i = 0; i < assets_.size(); ++i) {
    MobAsset& asset = *assets_[i];
    if (asset.added) continue;
    Attach(asset);
    // Set even when there was no file to instantiate, so a later Combine passes over the asset
    // while the mark stands.
    asset.added = true;
  }
  // AttachRig has looked without force; this forced look comes when no animator was found.
  if (!iAnimator_) FindAnimator(true);
  if (animator_ && rebind) animator_->Rebind();
  animatorModel->childrenUpdated = true;
  animatorModel->dirty = true;
}

void MobView::Attach(MobAsset& asset) {
  if (asset.animation()) return AttachAnimation(asset);
  if (asset.rig()) return AttachRig(asset);
  if (asset.child) return AttachNestedView(asset);
  AttachModel(asset);
}

void MobView::AttachRig(MobAsset& asset) {
  if (!asset.file) return;
  engine::SceneObject* made = RenderHierarchyUtils::TryInstantiate(*asset.file);
  if (!made) return;
  rig_ = &asset;
  asset.SetInstance(*made);
  animatorModel->fallbackToIdle = true;
  FindAnimator(false);
}

void MobView::AttachAnimation(const MobAsset& asset) {
  const auto layer = std::make_shared<AnimatorLayerHolder>(AnimatorLayerHolderType::Default);
  layer->TrySetData(asset.file);
  animatorController->AppendHolder(layer, true);
  // Switched on here but not off, so one animation with root motion is enough.
  if (asset.rootMotion) animatorModel->SetApplyRootMotion(true);
}

void MobView::AttachNestedView(const MobAsset& asset) {
  hasMobChildren = true;
  if (rig_ && rig_->transform && asset.transform)
    asset.transform->SetParent(*rig_->transform, kMixed);
  if (MobView* nested = asset.child->View()) animatorModel->slave = nested->animatorModel;
}

void MobView::AttachModel(MobAsset& asset) {
  if (!asset.file) return;
  engine::SceneObject* made = RenderHierarchyUtils::TryInstantiate(*asset.file);
  if (!made) return;
  asset.SetInstance(*made);
  if (!rig_ || !rig_->transform) return;
  std::string mode = kMixed;
  // An asset that names an anchor keeps `kMixed`, as does one without when there are no settings;
  // otherwise the settings' default row names the mode.
  if (asset.Anchor().empty()) {
    const auto content = context_->FindContent();
    const auto graphics = content ? content->GetSettings<MobGraphicsSettingsEntry>() : nullptr;
    if (graphics) {
      const AnchorModeEntry* row = graphics->AnchorModeDefault.Get();
      mode = row ? row->TechTitle : "";
    }
  }
  asset.transform->SetParent(*rig_->transform, mode);
}

void MobView::FindAnimator(bool force) {
  engine::SceneObject* rig = Instance();
  if (!rig) return;
  for (const auto& fabric : Fabrics(*context_)) {
    // Each try overwrites `iAnimator_`, so it ends null when no factory accepts the rig.
    iAnimator_ = fabric->TryCreateAnimator(*rig, force);
    if (iAnimator_) break;
  }
  if (!iAnimator_) return;
  if (std::optional<AnimatorData> clips = iAnimator_->GetClipsData()) {
    const auto layer = std::make_shared<AnimatorLayerHolder>(AnimatorLayerHolderType::Default);
    layer->AddClips(std::move(*clips));
    animatorController->AppendHolder(layer, true);
  }
  animator_ = EngineAnimator::ComponentOf(iAnimator_.get());
  animatorHolder_->SetAnimator(iAnimator_.get());
  animatorController->AddAnimator(*animatorHolder_);
}

}  // namespace zavudu
