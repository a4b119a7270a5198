#pragma once

#include <string>

#include "core/tasks/task.h"

namespace zavudu {

/// Asks the user for one Android permission and completes on any answer. It completes at once when
/// the permission is already granted and off Android, which is every platform of this build.
class GetPermissionAndroidTask final : public AsynchronousTask {
 public:
  explicit GetPermissionAndroidTask(std::string permission) : permission_(std::move(permission)) {}

  void Start() override { Complete(); }
  std::string ToString() const override { return "GetPermissionAndroidTask " + permission_; }

 private:
  std::string permission_;
};

}  // namespace zavudu
