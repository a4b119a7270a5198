#include "assets/files/local/editor_load_file_task.h"

#include "assets/files/file_holder.h"

namespace zavudu {

EditorLoadFileTask& EditorLoadFileTask::AttachTo(FileHolder& holder) {
  auto task = std::make_unique<EditorLoadFileTask>(holder);
  EditorLoadFileTask& attached = *task;
  holder.SetFileGetter(std::move(task));
  attached.End();
  return attached;
}

void EditorLoadFileTask::OnStart() {
  End();
  // Completed when made, so `InvokeLoaded` does not complete it again; the starting queue waits.
  Complete();
}

void EditorLoadFileTask::End() {
  State = LoadState::Loaded;
  InvokeLoaded();
}

}  // namespace zavudu
