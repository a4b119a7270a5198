#include "engine/scene/component_catalog.h"

namespace engine {

ComponentCatalog::ComponentCatalog() {}

}  // namespace engine
