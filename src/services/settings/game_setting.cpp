/*
 * Creates the registered settings, gives them the context and loads their values; lookups walk the
 * settings or the content rows and return the first match.
 */
#include "services/settings/game_setting.h"

#include "content/store/content.h"
#include "core/registry/assembly_scanner_utils.h"

namespace zavudu {

RowRef<GameSettingsEntry> IGameSetting::Entry() const {
  for (const RowRef<GameSettingsEntry> row : context_->content->GetMap<GameSettingsEntry>()) {
    if (row->TechTitle == Id()) return row;
  }
  return nullptr;
}

int32_t IGameSetting::Type() const {
  const auto entry = Entry();
  return entry ? entry->GameSettingsType.Id() : 0;
}

IGameSetting* GameSettingsManager::GetSetting(std::string_view id) const {
  for (const auto& setting : settings_) {
    if (setting->Id() == id) return setting.get();
  }
  return nullptr;
}

void GameSettingsManager::OnInit() {
  settings_ = AssemblyScannerUtils::CreateInstances<IGameSetting>(*context->assemblyScanner);
  // Each setting needs its context before the loop below, because Entry() reads the content
  // through it.
  for (const auto& setting : settings_) setting->Init(*context);
  // Settings overlap, so what the player chose goes after every default.
  for (const bool stored : {false, true}) {
    // With "sound_music" at its default true and "music_toggle" stored as false, the first pass
    // unmutes the music and the second mutes it again.
    for (const auto& setting : settings_) {
      if (setting->Entry() && setting->IsStored() == stored) setting->Load();
    }
  }
}

}  // namespace zavudu
