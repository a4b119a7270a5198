#include "assets/sprites/sprite_atlas_load_task.h"

#include "assets/files/file_holder.h"
#include "assets/files/files_manager.h"
#include "assets/sprites/sprite_atlas_prime_controller.h"
#include "assets/tables/sprite_tables.h"
#include "content/store/content.h"
#include "core/errors/exc_map.h"

namespace zavudu {

void SpriteAtlasLoadTask::Start() {
  filesManager_ = GetSharedObject<FilesManager>();
  atlasController_ = GetSharedObject<SpriteAtlasPrimeController>();
  const RowRef<SpriteAtlasesEntry> row = context->content->TryGet<SpriteAtlasesEntry>(AtlasId);
  const auto path = row ? row->TryGetFullBundlePath() : std::nullopt;
  if (!path) {
    Exc::Report(ExcMap::CONTENT_MISSING_DATA, "No bundle for the sprite atlas", this, AtlasId);
    return Complete();
  }
  LoadFileArgs request(*path, FileType::UncompressedBundle);
  request.callback = {this, &SpriteAtlasLoadTask::HandleLoaded};
  filesManager_->AddLoadTask(std::move(request));
}

void SpriteAtlasLoadTask::HandleLoaded(const std::shared_ptr<FileHolder>& holder) {
  if (!holder || !holder->loadedAssetBundle) {
    Exc::Report(ExcMap::CONTENT_MISSING_DATA, "The sprite atlas did not load", this, AtlasId);
  } else {
    atlasController_->Add(AtlasId, *holder);
  }
  Complete();
}

std::string SpriteAtlasLoadTask::ToString() const {
  return AsynchronousTask::ToString() + " for " + std::to_string(AtlasId);
}

}  // namespace zavudu
