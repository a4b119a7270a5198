#include "engine/scene/component_catalog.h"

#include "engine/render/register_rendering.h"

namespace engine {

ComponentCatalog::ComponentCatalog() { RegisterRendering(*this); }

}  // namespace engine
