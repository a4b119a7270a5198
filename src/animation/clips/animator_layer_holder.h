#pragma once

#include <map>
#include <memory>
#include <vector>

#include "animation/clips/animator_clip_data.h"

namespace engine {
class Animator;
}

namespace zavudu {

class FileHolder;

enum class AnimatorLayerHolderType { Undefined, Actual, Common, Default, Supplement };

/// The clips of one animation bundle or skeleton, found by state tag. A tag matches every state
/// whose name contains it, in any case; some tags fall back on others, "shoot" on "attack" for one.
class AnimatorLayerHolder {
 public:
  explicit AnimatorLayerHolder(AnimatorLayerHolderType type) : type(type) {}

  /// Loads a bundle's metadata and controller, or that of `alternativeSource` when it has none.
  /// False, and reported unless `silent`, when either is missing.
  bool TrySetData(std::shared_ptr<FileHolder> fileHolder, bool silent = false,
                  const engine::Animator* alternativeSource = nullptr);
  /// Reports bad metadata, which leaves the layer empty, and each clip that `controller` lacks.
  void SetData(const engine::AnimatorController& controller, const std::string& text);
  /// Makes the records without a controller. `data` must be as sound as `AnimatorData::Parse` makes
  /// sure.
  void AddClips(AnimatorData data);

  /// The first match; null when there is none.
  ClipRef GetClipByState(const std::string& stateTag);
  /// All matches, where "attack" leaves out "attack_range". When their names do not tell them
  /// apart by number, they are numbered from 0.
  const std::vector<ClipRef>& GetClipsByState(const std::string& stateTag);
  /// Null when no match has that index.
  ClipRef GetIndexedClipByState(const std::string& stateTag, int32_t index);
  /// The names of the flaunt states.
  std::vector<std::string> GetAllStates() const;

  /// In the order of the metadata's states.
  std::vector<ClipRef> clips;
  const AnimatorLayerHolderType type;
  /// Null unless it was loaded from a bundle.
  std::shared_ptr<FileHolder> file;
  /// Some clip was found in the controller; lookups then see only those that were.
  bool useDynamicController = false;

 private:
  void Bind(const ClipRef& record, engine::Asset<engine::ControllerClip> clip);
  const std::vector<ClipRef>& Searchable() const;
  std::vector<ClipRef> Matching(std::string_view name) const;

  AnimatorData data_;
  std::vector<ClipRef> clipsInController_;
  std::map<std::string, ClipRef> clipCache_;
  std::map<std::string, std::vector<ClipRef>> clipsCache_;
  std::map<std::pair<std::string, int32_t>, ClipRef> indexedClipCache_;
};

}  // namespace zavudu
