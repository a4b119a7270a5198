/*
 * Drives two looping sources from clips that arrive through the files manager. `Load` queues a
 * request for each usable row, `OnSoundLoaded` stores the result and replays a play request that
 * came too early, and `PlayMusic` either starts at once or builds a fade. One volume tween is
 * remembered, and starting, switching or stopping music kills it first, so that two fades do not
 * write the same volume.
 */
#include "assets/audio/music_controller.h"

#include "assets/files/files_manager.h"
#include "assets/tables/audio_tables.h"
#include "content/store/content.h"
#include "core/tasks/fork_helper.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"

namespace zavudu {

using engine::AudioSource;

void MusicController::OnInit() {
  MusicSource = CreateSource("MusicController");
  AmbientSource = CreateSource("Ambient");
}

void MusicController::OnDispose() {
  // The tween writes to the music source, so it ends before that source is destroyed.
  KillVolumeTween();
  for (Ref<AudioSource>* source : {&AmbientSource, &MusicSource}) {
    if (*source) (*source)->Object().Destroy();
    source->Reset();
  }
}

Ref<AudioSource> MusicController::CreateSource(std::string name) {
  engine::SceneObject& object = engine::SceneObject::Create(std::move(name));
  engine::MakePersistent(object);
  return &object.AddComponent<AudioSource>();
}

void MusicController::Load(ForkHelper& fork) {
  const Ref<FilesManager> files = GetSharedObject<FilesManager>();
  for (const RowRef<MusicEntry>& row : context->content->GetMap<MusicEntry>()) {
    const SoundEntry* sound = row->Sound.Get();
    if (!sound || sound->Bundle.empty()) continue;
    LoadFileArgs request(sound->GetFullBundlePath(), FileType::AudioBundle);
    request.queue = &fork;
    // The callback may run after this loop has moved on, so it captures a copy of the id.
    const int32_t id = row->Id;
    request.callback = {
        this, [this, id](const std::shared_ptr<FileHolder>& holder) { OnSoundLoaded(id, holder); }};
    files->AddLoadTask(std::move(request));
  }
}

void MusicController::OnSoundLoaded(int32_t id, const std::shared_ptr<FileHolder>& holder) {
  music_.insert_or_assign(id, SoundData(id, holder));
  // The waiting request is cleared before it is replayed. Its transition was not kept, so the late
  // music starts at once.
  if (pendingMusic_ && pendingMusic_->id == id) {
    const SoundArgs args = *std::exchange(pendingMusic_, std::nullopt);
    PlayMusic(args, false, 0);
  }
  if (pendingAmbient_ && pendingAmbient_->id == id) {
    PlayAmbient(*std::exchange(pendingAmbient_, std::nullopt));
  }
}

const SoundData* MusicController::Find(int32_t id) const {
  const auto found = music_.find(id);
  return found == music_.end() ? nullptr : &found->second;
}

void MusicController::PlayMusic(const SoundArgs& args, bool force, float transition) {
  // A repeated request also drops a waiting one: with 3 on and 5 still loading, a call for 3 keeps
  // 3 and forgets 5.
  if (!force && currentMusic_ != 0 && currentMusic_ == args.id) {
    pendingMusic_.reset();
    return;
  }
  const SoundData* sound = Find(args.id);
  if (!sound) {
    Log::Info("There is no sound {0}", args.id);
    // The old music plays on meanwhile. A later miss overwrites this request, so the latest one
    // wins.
    pendingMusic_ = args;
    return;
  }
  pendingMusic_.reset();
  MusicSource->SetLoop(true);
  // `currentMusic_` still holds the previous id here, and 0 means there is nothing to fade out.
  // `StopMusic` sets it to 0 before its fade ends, so new music cuts that fade short.
  if (transition == 0 || currentMusic_ == 0) {
    PlayImmediately(*sound);
  } else {
    SwitchMusic(*sound, transition);
  }
  currentMusic_ = args.id;
}

void MusicController::PlayImmediately(const SoundData& sound) {
  KillVolumeTween();
  MusicSource->SetClip(sound.Clip());
  MusicSource->Play();
  // A killed fade can leave the source partly turned down, so the chosen volume is set again.
  MusicSource->SetVolume(musicVolume_);
}

void MusicController::SwitchMusic(const SoundData& sound, float duration) {
  KillVolumeTween();
  AudioSource& source = *MusicSource;
  const auto volume = [&source] { return source.Volume(); };
  const auto setVolume = [&source](float value) { source.SetVolume(value); };
  engine::Sequence& sequence = engine::tween::NewSequence(source);
  // With a duration of 4 and a volume of 0.8, the old clip sinks to 0 in 2 seconds, the clips are
  // swapped in silence, and the new one rises to 0.8 in 2 more.
  sequence.Append(engine::tween::To(source, volume, setVolume, 0.f, duration / 2)
                      .SetEase(engine::Ease::Linear));
  sequence.AppendCallback({&source, [&source, clip = sound.Clip()] { source.SetClip(clip); }});
  sequence.AppendCallback({&source, [&source] { source.Play(); }});
  sequence.Append(engine::tween::To(source, volume, setVolume, musicVolume_, duration / 2)
                      .SetEase(engine::Ease::Linear));
  volumeTween_ = &sequence;
}

void MusicController::StopMusic(float duration) {
  KillVolumeTween();
  currentMusic_ = 0;
  pendingMusic_.reset();
  if (duration == 0) {
    MusicSource->Stop();
    MusicSource->SetVolume(musicVolume_);
    return;
  }
  AudioSource& source = *MusicSource;
  engine::Tween& fade = engine::tween::To(
      source, [&source] { return source.Volume(); },
      [&source](float value) { source.SetVolume(value); }, 0.f, duration);
  fade.SetEase(engine::Ease::Linear).OnComplete({this, [this] {
                                                   // The volume returns only after the stop, so the old
                                                   // clip is not heard again and the next one does not
                                                   // start silent.
                                                   MusicSource->Stop();
                                                   MusicSource->SetVolume(musicVolume_);
                                                 }});
  volumeTween_ = &fade;
}

void MusicController::PlayAmbient(const SoundArgs& args) {
  // Stopping comes before the lookup, so the old ambient ends even when the new clip has yet to
  // load.
  AmbientSource->Stop();
  const SoundData* sound = Find(args.id);
  if (!sound) {
    Log::Info("There is no sound {0}", args.id);
    pendingAmbient_ = args;
    return;
  }
  AmbientSource->SetClip(sound->Clip());
  AmbientSource->SetLoop(true);
  AmbientSource->Play();
}

void MusicController::StopAmbient() { AmbientSource->Stop(); }

void MusicController::SetMusicVolume(float volume) {
  musicVolume_ = volume;
  MusicSource->SetVolume(volume);
}

void MusicController::KillVolumeTween() {
  if (volumeTween_) volumeTween_->Kill();
  volumeTween_.Reset();
}

}  // namespace zavudu
