#pragma once

#include "core/tasks/task.h"

namespace zavudu {

class FileHolder;
class FilesManager;
class SpriteAtlasPrimeController;

/// Loads one atlas at start-up. It completes in every case: a missing "sprite_atlases" row and a
/// bundle that failed to load are reported; a file name without a valid stamp only leaves the
/// atlas without a creation time.
class SpriteAtlasLoadTask final : public AsynchronousTask, public ILoadTask {
 public:
  explicit SpriteAtlasLoadTask(int32_t atlasId) : AtlasId(atlasId) {}

  void Start() override;
  std::string ToString() const override;

  int32_t AtlasId;

 private:
  void HandleLoaded(const std::shared_ptr<FileHolder>& holder);

  Ref<SpriteAtlasPrimeController> atlasController_;
  Ref<FilesManager> filesManager_;
};

}  // namespace zavudu
