/*
 * Loads the clips of one sound group and plays one per request on a source that the caller passes
 * in. `Play` first asks `Refuses`, then pops a clip, and `HoldKey` marks the sound as playing
 * until a timer as long as the clip removes the mark.
 */
#include "assets/audio/sound_group_controller.h"

#include "assets/files/files_manager.h"
#include "assets/tables/audio_tables.h"
#include "core/tasks/fork_helper.h"
#include "core/time/engine_timer_manager.h"
#include "engine/audio/audio_source.h"

namespace zavudu {

SoundGroupController::SoundGroupController(RowRef<SoundGroupsEntry> groupEntry,
                                           Ref<Context> context)
    : context_(std::move(context)),
      groupEntry_(std::move(groupEntry)),
      timerManager_(context_->GetSharedObject<EngineTimerManager>()) {}

void SoundGroupController::Load(ForkHelper& fork) {
  const Ref<FilesManager> files = context_->GetSharedObject<FilesManager>();
  std::vector<SoundData> clips;
  for (const RowRef<SoundEntry>& sound : groupEntry_->Sounds) {
    if (!sound || sound->Bundle.empty()) continue;
    LoadFileArgs request(sound->GetFullBundlePath(), FileType::AudioBundle);
    request.queue = &fork;
    // The holder is stored at once, before its clip need be there; `Play` returns null for a clip
    // that is still missing.
    clips.emplace_back(sound->Id, files->AddLoadTask(std::move(request)));
  }
  // Without a usable clip `sounds_` stays unset, which `Play` checks before it pops.
  if (!clips.empty()) sounds_.emplace(std::move(clips), 1);
}

engine::Asset<engine::AudioClip> SoundGroupController::Play(engine::AudioSource& source,
                                                            const SoundArgs& args) {
  if (Refuses(args) || !sounds_) return nullptr;
  engine::Asset<engine::AudioClip> clip = sounds_->Pop().Clip();
  if (!clip) return nullptr;
  source.PlayOneShot(clip);
  if (groupEntry_->AvoidOverlay)
    HoldKey(args.sourceObject ? args.sourceObject.Get() : this, clip->Length());
  return clip;
}

bool SoundGroupController::Refuses(const SoundArgs& args) const {
  if (!groupEntry_->AvoidOverlay) return false;
  // Here one held key blocks the whole group. With `SameSourceAvoidance`, a sound held for source
  // A refuses A but lets B play.
  if (!groupEntry_->SameSourceAvoidance) return !playingBySources_.empty();
  return args.sourceObject && playingBySources_.contains(args.sourceObject.Get());
}

void SoundGroupController::HoldKey(const Tracked* key, float seconds) {
  playingBySources_.insert(key);
  // The key is only compared and never dereferenced. A clip of 1.5 seconds holds it for 1.5
  // seconds.
  timerManager_->SetTimer(seconds, true)->Subscribe(this, [this, key] {
    playingBySources_.erase(key);
  });
}

}  // namespace zavudu
