#pragma once

#include "cook/convert/converter.h"

namespace zavudu::cook {

/// The controller of an animation bundle, with the "meta.json" that tells the game its states,
/// clips and events. A bundle that has its own metadata keeps it.
Files DescribeController(const engine::AssetFile& file);

}  // namespace zavudu::cook
