#pragma once

#include "engine/data/type_catalog.h"
#include "engine/loop/engine.h"
#include "engine/scene/component.h"

namespace engine {

/// The component types that scenes and templates may name. It starts with the engine's own; each
/// folder of the game adds its own with `catalog.Add<A, B>()`.
class ComponentCatalog final : public Module, public TypeCatalog<Component> {
 public:
  ComponentCatalog();
};

}  // namespace engine
