/*
 * Hands out parsed scale tables, building each on first request from the path that
 * FilesManagerModel gives for its cached file.
 */
#include "assets/scale_tables/scale_tables_manager.h"

#include "assets/files/files_manager_model.h"
#include "assets/scale_tables/scale_table_model.h"
#include "assets/tables/scale_table_entry.h"

namespace zavudu {

ScaleTablesManager::ScaleTablesManager() = default;
ScaleTablesManager::~ScaleTablesManager() = default;

void ScaleTablesManager::Initialize() {
  models_.clear();
  filesModel_ = GetSharedObject<FilesManagerModel>();
}

std::shared_ptr<const ScaleTableModel> ScaleTablesManager::TryGetModel(
    const ContentLink<ScaleTableEntry>& link) {
  const RowRef<ScaleTableEntry> row = link.Entry();
  if (!row) return nullptr;
  // A reference to the map's slot, so the assignment below also stores the model. A failed parse
  // still leaves a non-null model, which stops further attempts.
  std::shared_ptr<const ScaleTableModel>& model = models_[row->Id];
  if (!model) {
    const std::string path = filesModel_->GetCachedPath(row->GetFullFilePath());
    model = std::make_shared<const ScaleTableModel>(context->content, *row, path);
  }
  return model;
}

}  // namespace zavudu
