/*
 * Joins links to the bound content: the lookup by id and type, and the texts for errors and logs.
 */
#include "content/rows/content_link.h"

#include "content/store/content_map.h"
#include "foundation/text/format.h"

namespace zavudu {

MissingRowError::MissingRowError(const std::type_info& type, int32_t id)
    : std::logic_error(Format("No row of {0} with id {1}", type, id)) {}

const ContentItem* IContentLink::Find(const std::type_info& type) const {
  return ContentMap::Find(id_, type);
}

// With debug on and no row for id 42, the text is "ContentLink T 42".
std::string IContentLink::Describe(const ContentItem* row) const {
  if (!ContentMapDeveloperSettings::debug) return std::to_string(id_);
  return row ? row->ToString() : Format("ContentLink {0} {1}", "T", id_);
}

}  // namespace zavudu
