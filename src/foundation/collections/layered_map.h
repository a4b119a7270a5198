#pragma once

#include "foundation/collections/ordered_map.h"

namespace zavudu {

/// What the cached maps share: a first key selects a layer, which is made on demand and dropped
/// when a removal empties it. Layers handed out are the live ones, valid until they are dropped.
template <class TKey1, class Layer>
class LayeredMap {
 public:
  /// True also for an empty layer.
  bool Contains(const TKey1& key1) const { return map_.Contains(key1); }

  /// Null when the key has no layer.
  Layer* TryGetLayer(const TKey1& key1) { return map_.Find(key1); }
  const Layer* TryGetLayer(const TKey1& key1) const { return map_.Find(key1); }

  /// The sum of the layers' sizes.
  size_t GetTotalCount() const {
    size_t count = 0;
    for (const auto& [key1, layer] : map_) count += layer.size();
    return count;
  }

  void Clear() { map_.Clear(); }
  void Dispose() { Clear(); }

 protected:
  void DropIfEmpty(const TKey1& key1) {
    if (map_.At(key1).empty()) map_.Remove(key1);
  }

  /// For layers that are tables: the entry under both keys, or null.
  template <class TKey2>
  auto* FindEntry(const TKey1& key1, const TKey2& key2) {
    Layer* layer = map_.Find(key1);
    return layer ? layer->Find(key2) : nullptr;
  }

  OrderedMap<TKey1, Layer> map_;
};

}  // namespace zavudu
