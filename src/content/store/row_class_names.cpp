/*
 * Keeps one process-wide map from row types to class names, filled from the registry's factory
 * keys and read under the same mutex.
 */
#include "content/store/row_class_names.h"

#include <mutex>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "content/store/content_map_fabric.h"
#include "foundation/text/to_text.h"

namespace zavudu {
namespace {

constexpr std::string_view kFabricEnding = "Fabric";

struct Names {
  std::mutex mutex;
  std::unordered_map<std::type_index, std::string> byRow;
};

/// Read by the store's messages, which a worker may raise while it parses.
Names& Learnt() {
  static auto* names = new Names;
  return *names;
}

}  // namespace

const std::string& RowClassName(const std::type_info& row) {
  Names& names = Learnt();
  const std::lock_guard lock(names.mutex);
  const auto found = names.byRow.find(row);
  return found == names.byRow.end() ? TypeName(row) : found->second;
}

void LearnRowClassNames(const TypeRegistry& registry) {
  Names& names = Learnt();
  const std::lock_guard lock(names.mutex);
  for (const RegisteredType& type : registry.AllOf(typeid(IContentMapFabric))) {
    const std::string_view key = type.key;
    if (!key.ends_with(kFabricEnding)) continue;
    // The key does not tell the row type, so a factory is made just to ask its schema.
    const auto fabric = TypeDescriptor<IContentMapFabric>{type}.Create();
    // "Shop.ItemFabric" gives "Shop.Item". An entry already there is left untouched, and growth of
    // the map does not move its strings.
    names.byRow.try_emplace(fabric->Schema().RowType(),
                            key.substr(0, key.size() - kFabricEnding.size()));
  }
}

}  // namespace zavudu
