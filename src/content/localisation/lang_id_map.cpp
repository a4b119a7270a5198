/*
 * Ties the names used in the language map's data to the members they stand for; a changed string
 * no longer matches data under the old name.
 */
#include "content/localisation/lang_id_map.h"

#include "engine/data/field_types.h"

namespace zavudu {

void LangIdMapEntry::Fields(engine::FieldList& fields) {
  fields.Add("engineLangId", engineLangId);
  fields.Add("embeddedLangId", embeddedLangId);
  fields.Add("target", target);
  fields.Add("title", title);
  fields.Add("iosName", iosName);
  fields.Add("supported", supported);
  fields.Add("byDefault", byDefault);
}

void LangIdMap::Fields(engine::FieldList& fields) { fields.Add("entries", entries); }

}  // namespace zavudu
