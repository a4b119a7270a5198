#pragma once

#include <memory>

#include "content/deploy/load_content_task.h"
#include "core/tasks/task.h"

namespace zavudu {

/// Applies the remote tree patch of the chosen content version, when the version info names one.
/// A patch that cannot be fetched or read is reported and skipped: the step always completes.
class LoadPatchTask final : public LoadContentTask {
 public:
  void Start() override;

 private:
  void ApplyPatch(const std::shared_ptr<FileHolder>& fileHolder);
};

/// The packaged patch "LocalPatch" of editor builds; nothing elsewhere.
class LoadLocalPatchTask final : public SyncTask {
 public:
  /// Applies it at once. A developer method.
  static void LoadLocalPatch();

 protected:
  void Body() override;
};

}  // namespace zavudu
