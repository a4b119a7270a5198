#include "engine/scene/component_catalog.h"

#include "engine/render/register_rendering.h"
#include "engine/scene/register_motion.h"

namespace engine {

ComponentCatalog::ComponentCatalog() {
  RegisterRendering(*this);
  RegisterMotion(*this);
}

}  // namespace engine
