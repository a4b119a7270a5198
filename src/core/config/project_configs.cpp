/*
 * Holds the loaded configuration assets by type in a module of the running engine.
 */
#include "core/config/project_configs.h"

#include <typeindex>
#include <unordered_map>

#include "engine/loop/engine.h"

namespace zavudu::ProjectConfigs {
namespace {

struct LoadedConfigs : engine::Module {
  std::unordered_map<std::type_index, std::shared_ptr<const void>> configs;
};

}  // namespace

std::shared_ptr<const void>& detail::Slot(const std::type_info& type) {
  // A type's first use adds a null entry, which `Get` takes as not yet loaded.
  return engine::Get<LoadedConfigs>().configs[type];
}

}  // namespace zavudu::ProjectConfigs
