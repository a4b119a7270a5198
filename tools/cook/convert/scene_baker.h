#pragma once

#include "cook/convert/converter.h"

namespace zavudu::cook {

/// The scene, with a ".navmesh" file for each `NavMeshSurface` that names none. A scene without
/// such a surface stays as it is.
Files BakeScene(const engine::AssetFile& file);

}  // namespace zavudu::cook
