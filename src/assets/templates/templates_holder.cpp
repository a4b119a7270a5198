#include "assets/templates/templates_holder.h"

namespace zavudu::TemplatesHolderUtils {

std::string NameOf(const engine::Template& source) {
  return source.root ? source.root->Name() : std::string();
}

void Read(const TemplatesHolder& holder, TemplatesByName& map) {
  for (const auto& entry : holder.templates) {
    if (entry) map.try_emplace(NameOf(*entry), entry);
  }
}

TemplatesByName Read(const TemplatesHolder& holder) {
  TemplatesByName map;
  Read(holder, map);
  return map;
}

void Clear(const TemplatesHolder& holder, TemplatesByName* map) {
  if (!map) return;
  for (const auto& entry : holder.templates) {
    if (entry) map->erase(NameOf(*entry));
  }
}

}  // namespace zavudu::TemplatesHolderUtils
