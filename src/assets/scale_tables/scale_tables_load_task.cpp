/*
 * Queues one cached download per scale table that is not on disk yet and lets a ForkHelper report
 * when the group has ended, which completes the task.
 */
#include "assets/scale_tables/scale_tables_load_task.h"

#include "assets/files/file_holder.h"
#include "assets/files/files_manager.h"
#include "assets/files/files_manager_model.h"
#include "assets/tables/scale_table_entry.h"
#include "content/store/content.h"
#include "core/tasks/fork_helper.h"
#include "engine/files/files.h"

namespace zavudu {

ScaleTablesLoadTask::ScaleTablesLoadTask() = default;
ScaleTablesLoadTask::~ScaleTablesLoadTask() = default;

void ScaleTablesLoadTask::Start() {
  const auto files = GetSharedObject<FilesManager>();
  const auto model = GetSharedObject<FilesManagerModel>();
  fork_ = std::make_unique<ForkHelper>(context);
  for (const RowRef<ScaleTableEntry> row : context->content->GetMap<ScaleTableEntry>()) {
    const auto path = row->TryGetFullFilePath();
    if (!path) continue;
    const std::string cached = model->GetCachedPath(*path);
    if (!cached.empty() && engine::FileExists(cached)) continue;
    try {
      LoadFileArgs args(*path, FileType::Bytes);
      // The load arguments hold a plain pointer to the fork, which this task owns through fork_.
      args.queue = fork_.get();
      args.readCache = true;
      args.writeCache = true;
      args.unloadAfterCache = true;
      files->AddLoadTask(std::move(args));
    } catch (const std::invalid_argument& error) {
      Exc::Report(ExcMap::RUNTIME_ERROR, "Unable to load scale table " + row->ToString(), error);
    }
  }
  // Called after the loop, once all loads have been given the fork.
  fork_->Finalize(this, [this] {
    if (!IsCompleted()) Complete();
  });
}

}  // namespace zavudu
