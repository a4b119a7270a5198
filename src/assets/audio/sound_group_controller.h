#pragma once

#include <memory>
#include <optional>
#include <set>

#include "assets/audio/sound_args.h"
#include "assets/audio/sound_data.h"
#include "content/rows/row_ref.h"
#include "foundation/collections/random_bag_list.h"

namespace engine {
class AudioSource;
}

namespace zavudu {

class Context;
class EngineTimerManager;
class ForkHelper;
struct SoundGroupsEntry;

/// A sound group at play: its clips come out of a shuffled bag, each once a pass, and with
/// `avoid_overlay` a new clip waits for the last one to end, for any source or only for the same.
class SoundGroupController final : public Tracked {
 public:
  SoundGroupController(RowRef<SoundGroupsEntry> groupEntry, Ref<Context> context);

  /// Requests the group's clips on `fork`. Sound rows that are missing or have no bundle are left
  /// out; without any clip the group stays silent.
  void Load(ForkHelper& fork);
  /// Plays the next clip as a one-shot on `source`. The clip started, or null when the request was
  /// refused, the group has no clips or the clip's file failed.
  engine::Asset<engine::AudioClip> Play(engine::AudioSource& source, const SoundArgs& args);

 private:
  bool Refuses(const SoundArgs& args) const;
  void HoldKey(const Tracked* key, float seconds);

  Ref<Context> context_;
  RowRef<SoundGroupsEntry> groupEntry_;
  std::optional<RandomBagList<SoundData>> sounds_;
  /// The sources whose latest clip of this group still sounds; this controller stands for none.
  std::set<const Tracked*> playingBySources_;
  Ref<EngineTimerManager> timerManager_;
};

}  // namespace zavudu
