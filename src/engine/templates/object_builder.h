#pragma once

#include "engine/assets/asset_source.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Builds the detached tree that an object document describes (docs/architecture.md has the form),
/// looking includes and assets up in `assets`. Throws one `DataError` with all that is wrong.
std::unique_ptr<SceneObject> BuildObject(const DataNode& document, AssetSource& assets);

/// The same for a file. A root without a name takes the file's.
std::unique_ptr<SceneObject> BuildObject(const AssetFile& file);

}  // namespace engine
