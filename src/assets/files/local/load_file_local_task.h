#pragma once

#include <memory>
#include <optional>
#include <string>

#include "assets/files/load_file_task.h"

namespace engine {
class BundleRequest;
}

namespace zavudu {

/// Reads a packaged or cached file. Text, pictures and bytes are read within `Start`; a bundle
/// loads at once, or over frames in the `AsyncSoft` mode; a sound is decoded in the next frame.
class LoadFileLocalTask : public LoadFileTask {
 public:
  explicit LoadFileLocalTask(FileHolder& holder);
  ~LoadFileLocalTask() override;

  void Unload() override;

  /// 60 under the `slowFileLoading` switch: frames to wait before acting.
  std::optional<int> sleepDebug;

 protected:
  void OnStart() override;
  void Update() override;

 private:
  bool TryLoadSync();
  void ReadSync(FileType type);
  void StartBundle();
  void UpdateBundle();
  void UpdateAudio();

  std::string address_;
  std::unique_ptr<engine::BundleRequest> request_;
};

}  // namespace zavudu
