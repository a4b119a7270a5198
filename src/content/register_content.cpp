#include "content/register_content.h"

#include "content/settings/settings_binding.h"
#include "content/settings/settings_entry.h"
#include "content/store/content_map_fabric.h"
#include "content/tables/content_tables.h"
#include "core/developer/debug_method.h"

namespace zavudu {

void RegisterContent(TypeRegistry& registry) {
  AddTables<SettingsEntry, LangSettingsEntry, ContentPackEntry, ContentPackSettingsEntry>(registry);
  AddDebugMethod(registry, "ContentSettingsItemDebug.Change", &ContentSettingsItemDebug::Change,
                 {"id", "value"}, {.name = "Setting", .category = DebugMethodCategory::Content});
  AddDebugArguments(registry, "ContentSettingsItemDebug.ChangeArgs",
                    &ContentSettingsItemDebug::ChangeArgs);
}

}  // namespace zavudu
