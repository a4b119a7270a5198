/*
 * Queues the write request, then the read request, then the callback, so the caller continues only
 * after both tasks complete; the preferences path is the engine's data folder.
 */
#include "devtools/console/permission_helper.h"

#include "devtools/console/get_permission_android_task.h"
#include "engine/files/folders.h"

namespace zavudu {

void AndroidPermissionHelper::Ask(Action callback) {
  queue_.Add(
      std::make_unique<GetPermissionAndroidTask>("android.permission.WRITE_EXTERNAL_STORAGE"));
  queue_.Add(
      std::make_unique<GetPermissionAndroidTask>("android.permission.READ_EXTERNAL_STORAGE"));
  queue_.Add(std::move(callback));
}

std::string AndroidPermissionHelper::GetPath() const { return engine::DataFolder(); }

}  // namespace zavudu
