#pragma once

#include "assets/files/load_file_task.h"

namespace zavudu {

/// The loader of a holder whose data is already in place, which the files manager's injection hook
/// supplies: it is loaded, and has completed, as soon as it is made, and completes again when a
/// queue starts it.
class EditorLoadFileTask final : public LoadFileTask {
 public:
  /// Attaches itself to the holder and ends at once.
  static EditorLoadFileTask& AttachTo(FileHolder& holder);

  using LoadFileTask::LoadFileTask;

 protected:
  void OnStart() override;

 private:
  void End();
};

}  // namespace zavudu
