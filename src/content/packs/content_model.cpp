/*
 * Builds the pack list from the content store and searches it from the front, by id or by asset
 * path. A path search finds nothing until the cache scan has filled the asset lists.
 */
#include "content/packs/content_model.h"

#include <algorithm>

#include "assets/files/local/assets_model.h"
#include "content/store/content.h"
#include "content/tables/content_tables.h"

namespace zavudu {

void ContentModel::OnInit() {
  for (const RowRef<ContentPackEntry>& row : context->content->GetSorted<ContentPackEntry>()) {
    packs.emplace_back(row->Id, ContentPackModel{.entry = row});
  }
}

// The pointer leads into the vector, so it must not be kept across a change to `packs`.
ContentPackModel* ContentModel::Find(int32_t pack) {
  const auto found = std::ranges::find(packs, pack, &std::pair<int32_t, ContentPackModel>::first);
  return found == packs.end() ? nullptr : &found->second;
}

RowRef<ContentPackEntry> ContentModel::TryFindPack(const std::string& path) const {
  for (const auto& [id, pack] : packs) {
    if (std::ranges::any_of(pack.assets,
                            [&](const AssetFileData* asset) { return asset->p == path; }))
      return pack.entry;
  }
  return nullptr;
}

}  // namespace zavudu
