/*
 * Splits playback in two: effects go to the `SoundGroupController` of their group and share one
 * source, while music and ambient calls pass to a `MusicController` added to the shared context.
 * `OnInit` makes the source and that controller, and `Load` fills the group map, so both must have
 * run before sounds are requested.
 */
#include "assets/audio/audio_manager.h"

#include "assets/tables/audio_tables.h"
#include "content/store/content.h"
#include "core/tasks/fork_helper.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"

namespace zavudu {

using engine::AudioSource;

void AudioManager::OnInit() {
  soundSource_ = InstantiateSource();
  musicController_ = context->shared.Add<MusicController>();
}

void AudioManager::OnDispose() {
  // The object was made persistent, so it has to be destroyed here explicitly.
  if (soundSource_) soundSource_->Object().Destroy();
  soundSource_.Reset();
}

Ref<AudioSource> AudioManager::InstantiateSource() {
  engine::SceneObject& object = engine::SceneObject::Create("SoundController");
  engine::MakePersistent(object);
  return &object.AddComponent<AudioSource>();
}

void AudioManager::Load(ForkHelper& fork) {
  for (const RowRef<SoundGroupsEntry>& group : context->content->GetMap<SoundGroupsEntry>()) {
    // An empty group gets no controller, so `PlaySound` treats its id like an unknown one.
    if (group->Sounds.Count() == 0) continue;
    auto controller = std::make_unique<SoundGroupController>(group, context);
    controller->Load(fork);
    // For a new id the map slot starts out null and null is what `Retire` receives; for a repeated
    // id the old controller is swapped out and handed over.
    Retire(std::exchange(sounds_[group->Id], std::move(controller)));
  }
  musicController_->Load(fork);
}

engine::Asset<engine::AudioClip> AudioManager::PlaySound(const SoundArgs& args) {
  const auto found = sounds_.find(args.id);
  if (found == sounds_.end()) {
    Log::Info("There is no sound {0}", args.id);
    return nullptr;
  }
  return found->second->Play(*soundSource_, args);
}

void AudioManager::PlayMusic(const SoundArgs& args, float transition) {
  // Not forced, so asking for the music that is already on lets it play on.
  musicController_->PlayMusic(args, false, transition);
}

void AudioManager::StopMusic(float duration) { musicController_->StopMusic(duration); }
void AudioManager::PlayAmbient(const SoundArgs& args) { musicController_->PlayAmbient(args); }
void AudioManager::StopAmbient() { musicController_->StopAmbient(); }

float AudioManager::SoundVolume() const { return soundSource_->Volume(); }
void AudioManager::SetSoundVolume(float volume) { soundSource_->SetVolume(volume); }
bool AudioManager::SoundMute() const { return soundSource_->Mute(); }
void AudioManager::SetSoundMute(bool mute) { soundSource_->SetMute(mute); }
// Music reports the chosen volume, since a fade moves the source's own. Ambient has no fade and
// reads its source directly.
float AudioManager::MusicVolume() const { return musicController_->MusicVolume(); }
void AudioManager::SetMusicVolume(float volume) { musicController_->SetMusicVolume(volume); }
bool AudioManager::MusicMute() const { return musicController_->MusicSource->Mute(); }
void AudioManager::SetMusicMute(bool mute) { musicController_->MusicSource->SetMute(mute); }
float AudioManager::AmbientVolume() const { return musicController_->AmbientSource->Volume(); }
void AudioManager::SetAmbientVolume(float volume) {
  musicController_->AmbientSource->SetVolume(volume);
}
bool AudioManager::AmbientMute() const { return musicController_->AmbientSource->Mute(); }
void AudioManager::SetAmbientMute(bool mute) { musicController_->AmbientSource->SetMute(mute); }

}  // namespace zavudu
