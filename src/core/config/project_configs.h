#pragma once

#include <memory>
#include <typeinfo>

#include "engine/assets/asset_source.h"
#include "engine/base/type_name.h"

/// The configuration assets that come with a build. Each is a record with a field list, read from
/// the resource named after its class: "ServerConfig.json".
namespace zavudu::ProjectConfigs {
namespace detail {

/// The running engine's place for the asset of a type; null until it is filled.
std::shared_ptr<const void>& Slot(const std::type_info& type);

}  // namespace detail

/// Loads on first use. Null when the build has none; throws `DataError` for a bad file.
template <class T>
std::shared_ptr<const T> Get() {
  if (!detail::Slot(typeid(T)))
    detail::Slot(typeid(T)) = engine::Resources().Find<T>(engine::TypeName<T>());
  return std::static_pointer_cast<const T>(detail::Slot(typeid(T)));
}

/// Takes the place of the packaged asset for this run, as a command-line option may ask.
template <class T>
void Set(T config) {
  detail::Slot(typeid(T)) = std::make_shared<const T>(std::move(config));
}

}  // namespace zavudu::ProjectConfigs
