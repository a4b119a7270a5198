#include "assets/register_assets.h"

#include "assets/tables/audio_tables.h"
#include "assets/tables/graphics_tables.h"
#include "assets/tables/scale_table_entry.h"
#include "assets/tables/sprite_tables.h"
#include "content/store/content_map_fabric.h"

namespace zavudu {

void RegisterAssets(TypeRegistry& registry) {
  AddTables<SpriteAtlasesEntry, SpritesEntry>(registry);
  AddTables<AnchorsEntry, GraphicsSettingsEntry, ItemModelEntry, MobBehaviorEntry>(registry);
  AddTables<MusicEntry, ZavuduAudioSettingsEntry, SoundEntry, SoundGroupsEntry,
            SoundGroupsSoundsEntry, TycoonAudioSettingsEntry>(registry);
  AddTables<ScaleTableEntry>(registry);
  registry.Add<SettingsItem, AudioSettingsEntry>();
}

}  // namespace zavudu
