#pragma once

#include "services/settings/game_setting.h"

namespace zavudu {

class AudioManager;
class TypeRegistry;

/// The player's sound options, applied straight to the `AudioManager` and read back from it.
template <class T>
class SoundSetting : public GameSettingBase<T> {
 protected:
  AudioManager& Audio() const;
};

/// "music_toggle": music plays.
class MusicToggle final : public SoundSetting<bool> {
 public:
  std::string Id() const override { return "music_toggle"; }

 private:
  bool DefaultValue() const override { return true; }
  bool GetValue() const override;
  void Apply(bool value) override;
};

/// "music_volume", from 0 to 1.
class MusicVolume final : public SoundSetting<float> {
 public:
  std::string Id() const override { return "music_volume"; }

 private:
  float DefaultValue() const override { return 1; }
  float GetValue() const override;
  void Apply(float value) override;
};

/// "sound_music": effects, music and ambient together.
class SoundMusicToggle final : public SoundSetting<bool> {
 public:
  std::string Id() const override { return "sound_music"; }

 private:
  bool DefaultValue() const override { return true; }
  bool GetValue() const override;
  void Apply(bool value) override;
};

/// "sound_toggle": effects play.
class SoundToggle final : public SoundSetting<bool> {
 public:
  std::string Id() const override { return "sound_toggle"; }

 private:
  bool DefaultValue() const override { return true; }
  bool GetValue() const override;
  void Apply(bool value) override;
};

/// "sound_volume", from 0 to 1.
class SoundVolume final : public SoundSetting<float> {
 public:
  std::string Id() const override { return "sound_volume"; }

 private:
  float DefaultValue() const override { return 1; }
  float GetValue() const override;
  void Apply(float value) override;
};

void RegisterSoundSettings(TypeRegistry& registry);

}  // namespace zavudu
