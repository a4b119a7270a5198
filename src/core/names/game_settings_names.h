#pragma once

#include <cstdint>

// Ids of the rows of the "game_settings" and "game_settings_types" tables. In each table of names,
// None is the empty id and TotalCount the number of entries, None included.

namespace zavudu {

struct GameSettings {
  static constexpr const char* Lang = "lang";
  static constexpr const char* None = "None";
  static constexpr int32_t TotalCount = 8;
};

struct AudioGameSettings {
  static constexpr const char* MusicToggle = "music_toggle";
  static constexpr const char* MusicVolume = "music_volume";
  static constexpr const char* SoundMusic = "sound_music";
  static constexpr const char* SoundToggle = "sound_toggle";
  static constexpr const char* SoundVolume = "sound_volume";
};

struct VibrationGameSettings {
  static constexpr const char* Vibration = "vibration";
};

struct GameSettingsTypes {
  enum : int32_t { None = 0, Slider = 1, Toggle = 2, Value = 3, TotalCount = 4 };
};

}  // namespace zavudu
