#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/rows/row_ref.h"
#include "core/context/context_instance.h"

namespace zavudu {

struct AssetFileData;
struct ContentPackEntry;

/// A pack and the packaged-database records of its assets.
struct ContentPackModel {
  RowRef<ContentPackEntry> entry;
  /// Filled by the cache scan, in the database's order.
  std::vector<AssetFileData*> assets;
};

/// The content packs by id, in the row order of "content_pack".
class ContentModel : public SharedObject {
 public:
  /// The pack whose assets hold exactly this path, the first in pack order; empty for none.
  RowRef<ContentPackEntry> TryFindPack(const std::string& path) const;

  std::vector<std::pair<int32_t, ContentPackModel>> packs;

  /// Null for an unknown pack id.
  ContentPackModel* Find(int32_t pack);

 protected:
  void OnInit() override;
};

}  // namespace zavudu
