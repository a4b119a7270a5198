#pragma once

#include <memory>

#include "engine/data/field_types.h"
#include "engine/math/curve.h"

namespace zavudu {

/// The aiming and recoil curves that come with the game, in the resource "ZavuduConfig".
struct ZavuduConfig {
  void Fields(engine::FieldList& fields);

  /// The camera's kick over the recoil's progress (0 to 1), as a share of the weapon's range.
  /// None kicks nothing.
  engine::Curve RecoilCurve;
  /// The zoom over the aim progress (0 to 1), as a share of the way from the base field of view
  /// to the weapon's. Straight unless the resource gives one.
  engine::Curve AimCurve = engine::Curve::Linear(0, 0, 1, 1);
};

/// The packaged config; the defaults above when the build has none.
std::shared_ptr<const ZavuduConfig> LoadZavuduConfig();

}  // namespace zavudu
