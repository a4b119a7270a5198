/*
 * Looks the row up through the context's content on each call; callers must test the result for
 * null.
 */
#include "meta/city/city_settings.h"

#include "content/store/content.h"
#include "core/context/context.h"
#include "tables/levels/city_tables.h"

namespace zavudu {

RowRef<ZavuduBuildingSettingsEntry> CitySettings(const Context& context) {
  const std::shared_ptr<Content> content = context.FindContent();
  return content ? content->GetSettings<ZavuduBuildingSettingsEntry>() : nullptr;
}

}  // namespace zavudu
