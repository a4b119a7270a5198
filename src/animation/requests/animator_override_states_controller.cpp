/*
 * Spreads the clips of the appended layers over a fixed number of slots in the override controller
 * and answers clip lookups from those layers. AppendHolder first clears out what the new layer
 * displaces, then gives its clips slots and fills the named base clips, and only then lists the
 * layer and refreshes the idle clips. Slots name their owner by a bare pointer while `holders`
 * keeps it alive, so a layer has to leave through RemoveHolder, which clears both; erased from
 * `holders` directly, it could leave dangling owners behind.
 */
#include "animation/requests/animator_override_states_controller.h"

#include "core/errors/exc.h"
#include "foundation/text/strings.h"

namespace zavudu {
namespace {

namespace Tag = AnimatorStateTag;
using LayerType = AnimatorLayerHolderType;

constexpr int kSingleSlots = 20;
constexpr int kDynamicSlots = 26;

bool IsMovement(const AnimatorClipData& record) {
  return ContainsText(record.stateName, Tag::RUN) || ContainsText(record.stateName, Tag::WALK);
}

}  // namespace

// The 0 is a fixed prefix, not padding: 3 gives "empty03" and 12 gives "empty012". `stateB` is
// built from `stateA`, so `stateA` must stay declared before it.
OverridableClip::OverridableClip(int index)
    : name("empty0" + std::to_string(index)),
      stateA("State0" + std::to_string(index)),
      stateB(stateA + "a") {}

AnimatorOverrideStatesController::AnimatorOverrideStatesController(
    Ref<Context> context, AnimatorControllerType controllerType)
    : AnimatorStatesController(context),
      overrideController_(std::make_shared<engine::OverrideController>(
          context->GetSharedObject<AnimationsCacheHolder>()->GetAnimatorController(
              controllerType))) {
  hasWalk_ = controllerType == AnimatorControllerType::Dynamic ||
             controllerType == AnimatorControllerType::DynamicSplit;
  for (int i = 0; i < (hasWalk_ ? kDynamicSlots : kSingleSlots); ++i) clips_.emplace_back(i);
}

bool AnimatorOverrideStatesController::AppendHolder(const Layer& layer, bool allowOverrideRun) {
  if (!layer) {
    Exc::Report(ExcMap::CONTENT_CORRUPT_GRAPHICS, "Unable to set null holder!", this);
    return false;
  }
  // Goes before the placing, so that the slots of displaced layers are free for the new clips.
  if (!MakeRoomFor(layer)) return false;
  for (const ClipRef& record : layer->clips) PlaceClip(*layer, *record, allowOverrideRun);
  Override("emptyDefault", *layer, Tag::IDLE);
  if (allowOverrideRun) OverrideMovement(*layer);
  holders.push_back(layer);
  // Looks the clips up through `holders`, so it has to follow the push.
  UpdateIdle();
  return true;
}

void AnimatorOverrideStatesController::RemoveHolder(AnimatorLayerHolderType type) {
  // Walks a copy, because the other overload erases from `holders`; the copy also keeps each layer
  // alive during its call.
  for (const Layer& layer : std::vector(holders)) {
    if (layer->type == type) RemoveHolder(*layer);
  }
}

void AnimatorOverrideStatesController::RemoveHolder(const AnimatorLayerHolder& layer) {
  for (OverridableClip& slot : clips_) {
    if (slot.parent == &layer) slot.parent = nullptr;
  }
  // Compares addresses only, since the erase may drop the last reference to the layer.
  std::erase_if(holders, [gone = &layer](const Layer& each) { return each.get() == gone; });
}

ClipRef AnimatorOverrideStatesController::TryGetClip(AnimationArgs& args) {
  for (auto layer = holders.rbegin(); layer != holders.rend(); ++layer) {
    if (ClipRef clip = FindClip(**layer, args)) return clip;
  }
  return nullptr;
}

std::vector<ClipRef> AnimatorOverrideStatesController::TryGetClips(const std::string& stateName) {
  for (auto layer = holders.rbegin(); layer != holders.rend(); ++layer) {
    const std::vector<ClipRef>& clips = (*layer)->GetClipsByState(stateName);
    if (!clips.empty()) return clips;
  }
  return {};
}

bool AnimatorOverrideStatesController::MakeRoomFor(const Layer& layer) {
  if (layer->type == LayerType::Supplement) {
    return std::ranges::count(holders, layer->file, &AnimatorLayerHolder::file) == 0;
  }
  RemoveHolder(layer->type);
  if (layer->type == LayerType::Actual) RemoveHolder(LayerType::Supplement);
  return true;
}

void AnimatorOverrideStatesController::PlaceClip(const AnimatorLayerHolder& layer,
                                                 AnimatorClipData& record, bool allowOverrideRun) {
  OverridableClip* slot = FindSlotHolding(record);
  if (!slot) {
    if (allowOverrideRun && IsMovement(record)) return;
    slot = TakeSlot(layer);
    if (!slot) return;
    // Only a write renews the age; a slot found with the clip already in it keeps its old one.
    slot->age = clipAge_++;
    if (record.clip) overrideController_->SetClip(slot->name, record.clip);
  }
  // A freed slot that still holds the clip must be claimed too, or the next clip would take it.
  if (!slot->parent) slot->parent = &layer;
  record.dynamicStateA = layer.useDynamicController ? slot->stateA : record.stateName;
  record.dynamicStateB = layer.useDynamicController ? slot->stateB : record.stateName;
}

OverridableClip* AnimatorOverrideStatesController::FindSlotHolding(const AnimatorClipData& record) {
  if (!record.clip) return nullptr;
  for (OverridableClip& slot : clips_) {
    if (overrideController_->Clip(slot.name) == record.clip) return &slot;
  }
  return nullptr;
}

// Null when all slots are taken and none belongs to a supplement other than `layer`; the clip then
// goes without a slot.
OverridableClip* AnimatorOverrideStatesController::TakeSlot(const AnimatorLayerHolder& layer) {
  OverridableClip* oldest = nullptr;
  for (OverridableClip& slot : clips_) {
    if (!slot.parent) return &slot;
    const bool evictable = slot.parent != &layer && slot.parent->type == LayerType::Supplement;
    if (evictable && (!oldest || slot.age < oldest->age)) oldest = &slot;
  }
  // Takes the whole supplement out, not just this slot, so the next clips find its other slots
  // free. With supplements at ages 4 and 7 and an actual layer at 2, the slot of age 4 is given
  // up.
  if (oldest) RemoveHolder(*oldest->parent);
  return oldest;
}

bool AnimatorOverrideStatesController::Override(std::string_view baseClip,
                                                AnimatorLayerHolder& layer, const char* stateTag) {
  const ClipRef record = layer.GetClipByState(stateTag);
  if (record && record->clip) overrideController_->SetClip(baseClip, record->clip);
  return record != nullptr;
}

void AnimatorOverrideStatesController::OverrideMovement(AnimatorLayerHolder& layer) {
  Override("Player_idle", layer, Tag::IDLE);
  Override("Player_run", layer, Tag::RUN);
  Override("Player_run_back", layer, Tag::RUN_BACK);
  Override("Player_run_left", layer, Tag::RUN_LEFT);
  Override("Player_run_right", layer, Tag::RUN_RIGHT);
  // Run stands in only when the layer has no walk record at all.
  if (!Override("Player_walk", layer, Tag::WALK)) Override("Player_walk", layer, Tag::RUN);
}

}  // namespace zavudu
