#pragma once

#include <map>
#include <memory>

#include "content/rows/content_link.h"
#include "core/context/context_instance.h"

namespace zavudu {

class FilesManagerModel;
class ScaleTableModel;
struct ScaleTableEntry;

/// The scale tables parsed so far, by `scale_table` row id. A table is parsed from its cached file
/// on first use and kept, also when that failed, until the process ends. A service of "Permanent".
class ScaleTablesManager : public SharedObjectWithDisposeFlagCheck {
 public:
  ScaleTablesManager();
  ~ScaleTablesManager() override;

  /// Null for an empty link or one whose row is missing.
  std::shared_ptr<const ScaleTableModel> TryGetModel(const ContentLink<ScaleTableEntry>& link);

 protected:
  void Initialize() override;

 private:
  std::map<int32_t, std::shared_ptr<const ScaleTableModel>> models_;
  Ref<FilesManagerModel> filesModel_;
};

}  // namespace zavudu
