#pragma once

#include <atomic>
#include <cerrno>

#include "engine/files/file_seam.h"

namespace engine::testing {

/// While it lives, the n-th file operation (from 1) fails as on a full disk.
class FailNthFileOperation {
 public:
  explicit FailNthFileOperation(int n)
      : left_(n), hook_([this](auto&&...) { return --left_ == 0 ? ENOSPC : 0; }) {}

  /// False when fewer than n operations have run.
  bool HasFailed() const { return left_ <= 0; }

 private:
  std::atomic<int> left_;
  FileOperationHook hook_;
};

}  // namespace engine::testing
