#pragma once

#include <string>

#include "core/ownership.h"
#include "core/tasks/task_queue.h"

namespace zavudu {

/// Asks for what the console needs before its preferences file is opened.
class IPermissionHelper {
 public:
  virtual ~IPermissionHelper() = default;
  /// Calls back once asked, whatever the answers.
  virtual void Ask(Action callback) = 0;
  /// The folder of the preferences file.
  virtual std::string GetPath() const = 0;
};

/// Asks for the permissions to write and to read the device's shared storage, one after the other,
/// then calls back whatever the answers. What the console's window uses.
class AndroidPermissionHelper final : public IPermissionHelper {
 public:
  void Ask(Action callback) override;
  /// The public Downloads folder once both are granted, else the data folder. Off Android they
  /// never are.
  std::string GetPath() const override;

 private:
  TaskQueue queue_;
};

}  // namespace zavudu
