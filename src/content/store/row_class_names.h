#pragma once

#include <string>
#include <typeinfo>

namespace zavudu {

class TypeRegistry;

/// How the store's messages name a row class: "Namespace.Class", as the registry keys the class's
/// table ("Namespace.ClassFabric"); the class name alone for a class whose table no registry has
/// named.
const std::string& RowClassName(const std::type_info& row);

/// Learns the name of every row class whose table `registry` lists. Names are the same for every
/// registry of a build: a name once learnt stays. Call it on the main thread, before the
/// first content is read.
void LearnRowClassNames(const TypeRegistry& registry);

}  // namespace zavudu
