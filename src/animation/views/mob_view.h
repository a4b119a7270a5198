#pragma once

#include <memory>
#include <vector>

#include "animation/playback/animator_model.h"
#include "animation/requests/animator_override_states_controller.h"
#include "animation/views/mob_asset.h"
#include "content/rows/row_ref.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "tables/row_types.h"

namespace zavudu {

class AnimatorHolder;
class IAnimator;

/// A rig with the models that hang on it and the clips that it plays. Without a rig it has no
/// instance, and whatever needs one is skipped.
class MobView final : public Tracked {
 public:
  explicit MobView(Ref<Context> context);
  ~MobView() override;

  /// Destroys the instances and starts a new animator model and states controller. The assets keep
  /// their files, so the next combine builds everything again.
  void Reset();
  /// Instantiates and attaches the assets that are new: the rig, the animations, then the models.
  void Combine(bool rebind);
  /// Destroys the instances and stops animating.
  void Dispose();

  /// The rig's object; null until it has been combined.
  engine::SceneObject* Instance() const { return rig_ ? rig_->Instance() : nullptr; }
  /// Empty unless the rig is animated by the engine's animator.
  const Ref<engine::Animator>& Animator() const { return animator_; }

  /// Plays a state tag and then goes back to idle.
  void Play(const std::string& stateName);
  /// Plays on the nested views too. False when this view did not start it.
  bool Play(const AnimationRequest& args);
  void Run(float speed) { animatorModel->SetWalkSpeed(speed); }
  /// Makes the tag's clip the idle one; nothing when there is none.
  void TrySetIdle(const std::string& tag);
  /// While the view rests in idle, plays the idle clip again: a hidden rig drops what it is asked
  /// to play, so one that shows again may still hold an earlier idle's pose.
  void ReplayIdle();

  /// The first object of that name, in any case, among the assets; with `parent`, in the asset
  /// whose instance that is. An empty name and a miss give `parent`.
  engine::SceneObject* GetAnchor(std::string_view name,
                                 engine::SceneObject* parent = nullptr) const;
  void SetLayer(int layer);
  void DisableShadows();
  /// Gives the rig an agent and root motion, when the scene has a navigation mesh.
  void InitNavmesh();

  /// In the order of the last combine, and then as added.
  const std::vector<std::unique_ptr<MobAsset>>& Assets() const { return assets_; }
  void AddAsset(std::unique_ptr<MobAsset> asset);
  /// Disposes and drops either the animations of a slot or its other assets.
  void RemoveAssets(int32_t slotId, bool animation);
  Event<const MobAsset&> AssetAdded;
  Event<const MobAsset&> AssetRemoved;

  /// Both are replaced by `Reset`.
  std::unique_ptr<AnimatorOverrideStatesController> animatorController;
  Ref<AnimatorModel> animatorModel;
  /// Empty until `InitNavmesh`.
  Ref<engine::NavMeshAgent> NavMeshAgent;
  RowRef<NavMeshAgentEntry> navMeshAgentEntry;
  bool hasMobChildren = false;

 private:
  void Attach(MobAsset& asset);
  void AttachRig(MobAsset& asset);
  void AttachAnimation(const MobAsset& asset);
  void AttachModel(MobAsset& asset);
  void AttachNestedView(const MobAsset& asset);
  void FindAnimator(bool force);
  void ConfigureAgent();

  Ref<Context> context_;
  std::vector<std::unique_ptr<MobAsset>> assets_;
  Ref<MobAsset> rig_;
  Ref<engine::Animator> animator_;
  std::unique_ptr<AnimatorHolder> animatorHolder_;
  std::unique_ptr<IAnimator> iAnimator_;
};

/// How far from a mob the navigation mesh may be for it to walk.
inline constexpr float kNavMeshReach = 10;

}  // namespace zavudu
