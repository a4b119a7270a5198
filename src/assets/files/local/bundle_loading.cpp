#include "assets/files/local/bundle_loading.h"

#include "assets/files/file_holder.h"
#include "assets/files/load_file_task.h"
#include "core/errors/exc.h"
#include "engine/assets/bundle.h"
#include "engine/audio/audio_clip.h"
#include "engine/data/data_error.h"
#include "engine/files/files.h"

namespace zavudu {

void TakeBundle(FileHolder& holder, std::shared_ptr<engine::Bundle> bundle) {
  holder.loadedAssetBundle = std::move(bundle);
  if (holder.Type() != FileType::AudioBundle || !holder.loadedAssetBundle) return;
  const std::vector<std::string> clips = holder.loadedAssetBundle->NamesOf<engine::AudioClip>();
  if (clips.empty()) return;
  try {
    holder.audioClip = holder.loadedAssetBundle->Find<engine::AudioClip>(clips.front());
  } catch (const engine::DataError& error) {
    Exc::Report(ExcMap::HTTP_UNABLE_TO_DOWNLOAD_FILE, {}, holder.args().fileUrl, {}, error);
  }
}

void LoadBundleNow(LoadFileTask& task, const std::string& path) {
  FileHolder& holder = task.File();
  try {
    TakeBundle(holder, engine::Bundle::FromFile(path));
    task.State = LoadState::Loaded;
  } catch (const std::exception& error) {
    task.State = LoadState::Errored;
    task.ErrorMessage = error.what();
    if (!holder.args().isStreamingAssets) engine::RemoveFile(path);
    if (!holder.args().silent) {
      Exc::Report(ExcMap::HTTP_UNABLE_TO_DOWNLOAD_FILE, task.ErrorMessage, task.ToString(), path);
    }
  }
}

std::string LocalAddressOf(const FileHolder& holder) {
  return holder.args().isStreamingAssets ? holder.args().remoteUrl
                                         : holder.args().absoluteLocalFileName;
}

}  // namespace zavudu
