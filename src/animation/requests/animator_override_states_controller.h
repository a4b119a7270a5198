#pragma once

#include "animation/clips/animator_layer_holder.h"
#include "animation/requests/animations_cache_holder.h"
#include "animation/requests/animator_states_controller.h"

namespace zavudu {

/// One clip slot of a base controller. Slot 12 is "empty012", played by "State012" and "State012a".
struct OverridableClip {
  explicit OverridableClip(int index);

  std::string name;
  /// Null while the slot is free.
  const AnimatorLayerHolder* parent = nullptr;
  std::string stateA;
  std::string stateB;
  /// How many writes came before the slot's last.
  int32_t age = 0;
};

/// Plays the clips of its layers through the slots of a base controller. The layer appended last is
/// asked first.
class AnimatorOverrideStatesController final : public AnimatorStatesController {
 public:
  using Layer = std::shared_ptr<AnimatorLayerHolder>;

  AnimatorOverrideStatesController(Ref<Context> context, AnimatorControllerType controllerType);

  /// Adds a layer, which displaces that of its type; supplements only add up, one for each file.
  /// With `allowOverrideRun` its movement clips go into the base's walk and run blends and take no
  /// slot. Clips for which no slot is left do not play. False when the layer was refused.
  bool AppendHolder(const Layer& layer, bool allowOverrideRun);
  /// These free the slots, whose clips stay until they are written over.
  void RemoveHolder(AnimatorLayerHolderType type);
  void RemoveHolder(const AnimatorLayerHolder& layer);

  using AnimatorStatesController::TryGetClip;
  ClipRef TryGetClip(AnimationArgs& args) override;
  std::vector<ClipRef> TryGetClips(const std::string& stateName) override;
  const std::shared_ptr<engine::OverrideController>& Controller() const override {
    return overrideController_;
  }

  /// In the order in which they were appended.
  std::vector<Layer> holders;

 private:
  bool MakeRoomFor(const Layer& layer);
  void PlaceClip(const AnimatorLayerHolder& layer, AnimatorClipData& record, bool allowOverrideRun);
  OverridableClip* FindSlotHolding(const AnimatorClipData& record);
  OverridableClip* TakeSlot(const AnimatorLayerHolder& layer);
  /// False when the layer has no clip for the tag.
  bool Override(std::string_view baseClip, AnimatorLayerHolder& layer, const char* stateTag);
  void OverrideMovement(AnimatorLayerHolder& layer);

  std::vector<OverridableClip> clips_;
  std::shared_ptr<engine::OverrideController> overrideController_;
  int32_t clipAge_ = 0;
};

}  // namespace zavudu
