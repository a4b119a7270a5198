#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/templates/template.h"

namespace zavudu {

/// On the root of a holder object among the resources: the templates it makes available, each
/// authored by its asset name. Entries may be empty.
class TemplatesHolder final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override { fields.Add("templates", templates); }

  std::vector<engine::Asset<engine::Template>> templates;
};

using TemplatesByName = std::map<std::string, engine::Asset<engine::Template>>;

namespace TemplatesHolderUtils {

/// The name of a template: that of its root object.
std::string NameOf(const engine::Template& source);
/// Adds each template under its name, unless the name is taken: the first one wins.
void Read(const TemplatesHolder& holder, TemplatesByName& map);
TemplatesByName Read(const TemplatesHolder& holder);
/// Removes the names of the holder's templates.
void Clear(const TemplatesHolder& holder, TemplatesByName* map);

}  // namespace TemplatesHolderUtils
}  // namespace zavudu
