/*
 * Resolves references between scene objects, from an original to its clone and from an authored
 * path to the object it names, starting at the object whose component is being loaded.
 */
#include <fmt/format.h>

#include "engine/scene/scene_object.h"

namespace engine {

Tracked* CloneMap::CopyOf(const Tracked* source) const {
  const auto found = copies_.find(source);
  return found == copies_.end() ? nullptr : found->second;
}

namespace detail {

SceneObject& ResolveObject(const DataNode& path, const LoadContext& context) {
  if (!context.origin) path.Fail("only a component can refer to a scene object");
  SceneObject* object = context.origin->Find(path.AsText());
  // Fail must not return, since `object` is dereferenced below.
  if (!object) {
    path.Fail(fmt::format("there is no \"{}\" from {}", path.AsText(), context.origin->Path()));
  }
  return *object;
}

void FailNoComponent(const DataNode& path, const std::type_info& type) {
  path.Fail(fmt::format("\"{}\" has no {}", path.AsText(), TypeName(type)));
}

}  // namespace detail
}  // namespace engine
