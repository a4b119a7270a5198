/*
 * Builds a record for each state that plays a clip, ties the records to the controller's clips and
 * answers lookups by state tag. TrySetData finds the text and the controller, SetData parses and
 * binds them through AddClips and Bind, and the lookups walk what Searchable returns. The records
 * are shared pointers, so a number changed by one lookup is seen by the others. Answers are cached
 * by tag, so load the data before the first lookup.
 */
#include "animation/clips/animator_layer_holder.h"

#include <algorithm>

#include "animation/animation_settings.h"
#include "assets/files/file_holder.h"
#include "core/errors/exc.h"
#include "core/errors/exc_map.h"
#include "engine/animator/animator.h"
#include "engine/assets/bundle.h"
#include "engine/data/data_error.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"

namespace zavudu {
namespace {

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

}  // namespace

/// The tables that every layer shares.
namespace AnimatorLayerHolderUtils {
namespace {

/// The tags tried after one that nothing matches, in order.
const std::vector<std::string>& FallbacksOf(const std::string& tag) {
  // Keys are in lower case. Each list stands by itself, since TagsOf does not follow a fallback's
  // own fallbacks: "dig" tries "attack" and stops there, while "attack" asked for directly goes on
  // to "shoot".
  static const std::map<std::string, std::vector<std::string>> fallbacks = {
      {"quickmelee", {"attack"}},
      {"attack", {"shoot", "attack_range"}},
      {"shoot", {"attack_range", "attack"}},
      {"attack_range", {"shoot", "attack"}},
      {"dig", {"attack"}}};
  static const std::vector<std::string> none;
  const auto found = fallbacks.find(tag);
  return found == fallbacks.end() ? none : found->second;
}

/// The first run of digits in the name; 0 for none, or for one too long for an int.
int32_t GetIndex(std::string_view name) {
  const size_t start = name.find_first_of("0123456789");
  if (start == std::string_view::npos) return 0;
  const size_t end = name.find_first_not_of("0123456789", start);
  // When the name ends in digits, `end` is npos and substr cuts the oversized count at the end of
  // the name. "attack12_b3" gives 12.
  const std::string_view digits = name.substr(start, end - start);
  int64_t value = 0;
  for (const char digit : digits) {
    value = value * 10 + (digit - '0');
    // Checked after every digit, so the 64-bit value cannot overflow however long the run is.
    // "4294967296" gives 0.
    if (value > INT32_MAX) return 0;
  }
  return static_cast<int32_t>(value);
}

}  // namespace
}  // namespace AnimatorLayerHolderUtils

namespace {

using AnimatorLayerHolderUtils::FallbacksOf;
using AnimatorLayerHolderUtils::GetIndex;

/// The tag in lower case, then its fallbacks.
std::vector<std::string> TagsOf(std::string_view stateTag) {
  // Contains compares case exactly and AddClips stores state names in lower case, so without this
  // "UIRarUp" would match nothing.
  std::vector<std::string> tags = {ToLower(stateTag)};
  for (const std::string& fallback : FallbacksOf(tags.front())) tags.push_back(fallback);
  return tags;
}

/// Renumbers the clips 0, 1, 2 ... when two of them are variant 0.
void NumberVariants(const std::vector<ClipRef>& clips) {
  // One zero may be an unnumbered variant beside numbered ones, so 0, 1, 2 stay as they are. Two
  // zeros cannot be told apart, so 0, 0, 5 become 0, 1, 2. The records are shared, so
  // GetIndexedClipByState sees the new numbers too.
  const auto zeros = std::ranges::count(clips, 0, &AnimatorClipData::index);
  if (zeros < 2) return;
  for (size_t i = 0; i < clips.size(); ++i) clips[i]->index = static_cast<int32_t>(i);
}

}  // namespace

bool AnimatorLayerHolder::TrySetData(std::shared_ptr<FileHolder> fileHolder, bool silent,
                                     const engine::Animator* alternativeSource) {
  // Stored before any check, so that `fail` can report the file's URL. It stays set when the
  // result is false.
  file = std::move(fileHolder);
  const auto fail = [&](std::string_view title) {
    if (!silent) {
      Exc::Report(ExcMap::CONTENT_CORRUPT_GRAPHICS, title, this,
                  file ? file->args().fileUrl : std::string());
    }
    return false;
  };
  if (!file) return fail("Unable to get animator metadata");
  engine::Bundle* bundle = file->loadedAssetBundle.get();
  std::string text = file->animatorMeta;
  if (!bundle) {
    // Without an open bundle the controller comes from the file itself. The pointer form of
    // any_cast gives null, not an exception, when something else or nothing is held. The metadata
    // must then already be in animatorMeta.
    const auto* controller =
        std::any_cast<engine::Asset<engine::AnimatorController>>(&file->bundle);
    if (text.empty()) return fail("Unable to get animator metadata");
    if (!controller || !*controller) return fail("Unable to get animator");
    SetData(**controller, text);
    return true;
  }
  try {
    if (text.empty()) {
      auto meta = bundle->Find<engine::TextAsset>("meta");
      if (!meta) meta = bundle->Find<engine::TextAsset>("animatorMeta");
      if (!meta) return fail("Unable to get animator metadata");
      text = meta->text;
      // Keeps the text on the file, so that a later load from it skips the search in the bundle.
      if (AnimationDeveloperSettings::cacheHierarchy) file->animatorMeta = text;
    }
    const auto names = bundle->NamesOf<engine::AnimatorController>();
    if (!names.empty()) {
      SetData(*bundle->Load<engine::AnimatorController>(names.front()), text);
      return true;
    }
  } catch (const engine::DataError& error) {
    Exc::Report(ExcMap::CONTENT_CORRUPT_GRAPHICS, "Unable to get animator", this, {}, error);
    return false;
  }
  // Reached only when the bundle gave metadata but has no controller of its own.
  if (alternativeSource && alternativeSource->Controller()) {
    SetData(*alternativeSource->Controller(), text);
    return true;
  }
  return fail("Unable to get animator");
}

void AnimatorLayerHolder::SetData(const engine::AnimatorController& controller,
                                  const std::string& text) {
  try {
    // Parse throws before AddClips runs, so bad metadata leaves the existing records untouched.
    AddClips(AnimatorData::Parse(text));
  } catch (const engine::DataError& error) {
    Exc::Report(ExcMap::CONTENT_CORRUPT_GRAPHICS, "Unable to get animator metadata", this, {},
                error);
    return;
  }
  for (const ClipRef& record : clips) {
    // Matched by the clip's exact name, not by its state, so two states that play one clip both
    // bind to it. A record without a match stays in `clips`, but the lookups stop seeing it once
    // any other is bound.
    const auto found = std::ranges::find(controller.clips, record->name,
                                         [](const auto& clip) { return clip->name; });
    if (found == controller.clips.end()) {
      Exc::Report(ExcMap::RUNTIME_WARNING,
                  Format("Unable to find clip {0} in controller \n{1}", record->name, text),
                  record->name, text);
      continue;
    }
    Bind(record, *found);
  }
}

// Adds the record to the list that lookups prefer, and copies the moments of the three known
// events out of its event list. If an event name occurs twice, the later entry wins.
void AnimatorLayerHolder::Bind(const ClipRef& record, engine::Asset<engine::ControllerClip> clip) {
  record->clip = std::move(clip);
  clipsInController_.push_back(record);
  useDynamicController = true;
  for (const AnimatorEventData& event : record->events) {
    if (event.name == "contact") record->contactMoment = event.moment;
    if (event.name == "rest") record->restMoment = event.moment;
    if (event.name == "start") record->startMoment = event.moment;
  }
}

void AnimatorLayerHolder::AddClips(AnimatorData data) {
  data_ = std::move(data);
  clipCache_.clear();
  if (data_.layers.empty()) return;
  for (const AnimatorStateData& state : data_.layers.front().states) {
    // Skips states that play nothing, which Parse lets through as negative positions.
    if (state.clip < 0 || state.clip >= static_cast<int32_t>(data_.clips.size())) continue;
    auto record = std::make_shared<AnimatorClipData>();
    // Copies only the metadata part of the record, and leaves the fields that AnimatorClipData
    // adds to be filled below. Each state gets its own copy, even of a clip that others play too.
    static_cast<AnimatorClipDataEntry&>(*record) = data_.clips[state.clip];
    // The number comes from the clip's name, while tags are matched against the state's name.
    record->index = GetIndex(record->name);
    record->stateName = ToLower(state.name);
    record->dynamicStateA = record->dynamicStateB = record->stateName;
    // Also true for names that merely contain the word, such as "uiidle".
    record->isIdle = Contains(record->stateName, "idle");
    clips.push_back(std::move(record));
  }
}

const std::vector<ClipRef>& AnimatorLayerHolder::Searchable() const {
  return useDynamicController ? clipsInController_ : clips;
}

std::vector<ClipRef> AnimatorLayerHolder::Matching(std::string_view name) const {
  std::vector<ClipRef> found;
  for (const ClipRef& clip : Searchable()) {
    if (!Contains(clip->stateName, name)) continue;
    // "attack_range" contains "attack", so ranged states would otherwise count as variants of the
    // plain attack. `name` must be in lower case, as TagsOf gives it.
    if (name == "attack" && Contains(clip->stateName, "attack_range")) continue;
    found.push_back(clip);
  }
  return found;
}

ClipRef AnimatorLayerHolder::GetClipByState(const std::string& stateTag) {
  if (const auto cached = clipCache_.find(stateTag); cached != clipCache_.end()) {
    return cached->second;
  }
  // Tags form the outer loop, so a match of the tag itself beats a fallback that stands earlier:
  // with the states "attack" and "shoot", asking for "shoot" gives "shoot". A miss is not cached.
  for (const std::string& tag : TagsOf(stateTag)) {
    for (const ClipRef& clip : Searchable()) {
      if (Contains(clip->stateName, tag)) return clipCache_[stateTag] = clip;
    }
  }
  return nullptr;
}

const std::vector<ClipRef>& AnimatorLayerHolder::GetClipsByState(const std::string& stateTag) {
  if (const auto cached = clipsCache_.find(stateTag); cached != clipsCache_.end()) {
    return cached->second;
  }
  // An empty result is cached as well. The returned reference stays valid while other tags are
  // added, because std::map does not move its elements.
  std::vector<ClipRef>& result = clipsCache_[stateTag];
  for (const std::string& tag : TagsOf(stateTag)) {
    result = Matching(tag);
    if (!result.empty()) break;
  }
  NumberVariants(result);
  return result;
}

ClipRef AnimatorLayerHolder::GetIndexedClipByState(const std::string& stateTag, int32_t index) {
  const auto key = std::make_pair(stateTag, index);
  if (const auto cached = indexedClipCache_.find(key); cached != indexedClipCache_.end()) {
    return cached->second;
  }
  // Goes on to the fallbacks when the tag matches but no variant has the index. With "shoot" as
  // variant 1 and "attack_range" as variant 2, asking for "shoot" 2 gives the latter.
  for (const std::string& tag : TagsOf(stateTag)) {
    for (const ClipRef& clip : Matching(tag)) {
      if (clip->index == index) return indexedClipCache_[key] = clip;
    }
  }
  return nullptr;
}

// Reads the metadata and not the records, so the names keep their original case and states without
// a clip are included.
std::vector<std::string> AnimatorLayerHolder::GetAllStates() const {
  std::vector<std::string> names;
  if (data_.layers.empty()) return names;
  for (const AnimatorStateData& state : data_.layers.front().states) {
    if (Contains(ToLower(state.name), "flaunt")) names.push_back(state.name);
  }
  return names;
}

}  // namespace zavudu
