#pragma once

#include <cstdint>
#include <unordered_map>

#include "model/store/abstract_shared_model.h"

namespace zavudu {

/// The model types by type id, filled at start-up by the schema's registrars. One update message
/// class serves every type here, so a type id maps to its model type alone. Main thread only.
class SharedLogicTypesMap {
 public:
  /// A repeated id replaces the earlier type.
  static void Add(const ModelType& type) { Types()[type.id] = &type; }
  /// Throws `std::out_of_range` for an id that was never added.
  static const ModelType& GetModelType(int32_t id) { return *Types().at(id); }

 private:
  static std::unordered_map<int32_t, const ModelType*>& Types() {
    static std::unordered_map<int32_t, const ModelType*> types;
    return types;
  }
};

/// Registers one model type; the registry lists one for each model of the schema.
class ISharedLogicTypesMap {
 public:
  virtual ~ISharedLogicTypesMap() = default;
  virtual void Init() = 0;
};

template <class Model>
struct SharedLogicTypesMapOf final : ISharedLogicTypesMap {
  void Init() override { SharedLogicTypesMap::Add(Model::kType); }
};

}  // namespace zavudu
