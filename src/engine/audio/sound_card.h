#pragma once

namespace engine {

/// All sound is mixed as 16-bit stereo at this many frames a second.
inline constexpr int kAudioRate = 44100;
inline constexpr int kAudioChannels = 2;

/// Makes this process audible; call it before any clip is decoded. Without the call, or without a
/// sound card, everything plays silently.
void UseSoundCard();

/// Readies the mixing library, once for the process and from any thread. False when even silent
/// output cannot be had.
bool OpenSoundOutput();

}  // namespace engine
