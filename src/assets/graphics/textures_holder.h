#pragma once

#include <vector>

#include "assets/graphics/render_hierarchy.h"
#include "engine/images/texture.h"
#include "engine/scene/component.h"

namespace zavudu {

/// On the root of a graphics bundle's template: the textures that its render meta refers to by
/// position.
class TexturesHolder final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override {
    fields.Add("textures", textures);
    fields.Add("externalTextures", externalTextures);
  }

  std::vector<engine::Asset<engine::Texture>> textures;
  std::vector<ExternalTexture> externalTextures;
};

}  // namespace zavudu
