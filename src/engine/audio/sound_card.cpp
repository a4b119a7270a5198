/*
 * Opens SDL's audio output once for the process, on the sound card if that was asked for and
 * otherwise on SDL's silent driver, so that decoding and mixing work either way.
 */
#include "engine/audio/sound_card.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>

#include "engine/base/console.h"

namespace engine {
namespace {

std::atomic<bool> wantsSoundCard = false;

class SoundOutput {
 public:
  SoundOutput() {
    if (wantsSoundCard && TryOpen()) return;
    if (wantsSoundCard) console::Write(LogLevel::Info, "There is no sound card: running silent");
    // Override priority makes this win over a driver set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    TryOpen();
  }

  ~SoundOutput() {
    if (!open_) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool IsOpen() const { return open_; }

 private:
  bool TryOpen() {
    constexpr int kBufferFrames = 1024;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The final 0 allows no change of format, so samples have the rate and channels that clip
    // lengths are reckoned with.
    open_ = Mix_OpenAudioDevice(kAudioRate, AUDIO_S16SYS, kAudioChannels, kBufferFrames, nullptr,
                                0) == 0;
    // Undone so that the second attempt starts audio afresh and picks up the silent driver.
    if (!open_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return open_;
  }

  bool open_ = false;
};

}  // namespace

void UseSoundCard() {
  // Must come first, as the flag is read only while the output is being constructed.
  wantsSoundCard = true;
  OpenSoundOutput();
}

bool OpenSoundOutput() {
  static const SoundOutput output;
  return output.IsOpen();
}

}  // namespace engine
