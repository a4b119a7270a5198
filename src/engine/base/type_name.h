#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// The type's name as written in the source, without namespaces or enclosing classes.
const std::string& TypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
  return TypeName(typeid(T));
}

}  // namespace engine
