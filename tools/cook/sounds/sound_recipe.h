#pragma once

#include <string>

#include "engine/assets/asset_source.h"

namespace zavudu::cook {

/// A ".sound.json" recipe as a 16-bit mono WAV file. Throws `DataError`.
std::string CookSound(const engine::AssetFile& file);

}  // namespace zavudu::cook
