#pragma once

#include <string>

#include "engine/assets/asset_source.h"

namespace zavudu::cook {

/// A ".model.json" recipe as a binary glTF file: solids with flat faces and vertex colours, an
/// optional skeleton that they follow rigidly, empty objects, and clips. docs/models.md describes
/// the recipe. Throws `DataError` that names the file.
std::string CookModel(const engine::AssetFile& file);

}  // namespace zavudu::cook
