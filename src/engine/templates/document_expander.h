#pragma once

#include "engine/assets/asset_source.h"

namespace engine {

/// Resolves a document's "include", "with", "params", "override" and "$name" into plain data;
/// docs/architecture.md describes them. An include that gives no ".json" ending of its own gets
/// `ending`. Included files and constants come from `assets`. Throws `DataError`.
DataNode ExpandDocument(DataNode document, AssetSource& assets, std::string_view ending);

/// A file as a document, not yet expanded: parsed JSON, or the objects of a model.
DataNode ReadDocument(const AssetFile& file);

}  // namespace engine
