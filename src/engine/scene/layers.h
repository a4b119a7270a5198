#pragma once

#include <cstdint>

#include "engine/data/field_types.h"

namespace engine {

/// A bit for each layer; all of them by default. Authored as a list of layers, or as
/// {"except": [layers]}.
struct LayerMask {
  bool Has(int layer) const { return (bits >> layer) & 1; }

  uint32_t bits = UINT32_MAX;
};

template <>
struct FieldTraits<LayerMask> {
  static void Load(LayerMask& mask, const DataNode& node, const LoadContext&) {
    mask.bits = 0;
    for (const DataNode& layer : (node.IsMap() ? node.At("except") : node).AsList()) {
      mask.bits |= 1u << detail::LoadInteger(layer, 0, 31);
    }
    if (node.IsMap()) mask.bits = ~mask.bits;
  }
};

}  // namespace engine
