/*
 * Tasks that let a task sequence wait for file loading. The observer follows the file events of
 * its context, WaitLoadFileTask follows one holder, and AssetsModelStartTask makes a request of
 * its own, parses the text and unloads the file. The last one completes after bad or absent data
 * too, so start-up goes on.
 */
#include "assets/files/file_tasks.h"

#include "assets/files/file_events.h"
#include "assets/files/file_holder.h"
#include "assets/files/files_manager.h"
#include "assets/files/local/assets_model.h"
#include "engine/data/data_error.h"

namespace zavudu {

void FilesManagerObserverTask::Start() {
  observing_ = true;
  added_ = context->events.Subscribe<FileAdded>(this, &FilesManagerObserverTask::HandleAdded);
  loaded_ = context->events.Subscribe<FileLoaded>(this, &FilesManagerObserverTask::HandleLoaded);
}

void FilesManagerObserverTask::StopObserve() {
  observing_ = false;
  TryComplete();
}

void FilesManagerObserverTask::Dispose() {
  added_.Dispose();
  loaded_.Dispose();
}

void FilesManagerObserverTask::HandleAdded() {
  if (observing_) ++count_;
}

void FilesManagerObserverTask::HandleLoaded() {
  // A request accepted before Start was not counted but can still finish here, so the count stops
  // at 0.
  if (count_ > 0) --count_;
  TryComplete();
}

void FilesManagerObserverTask::TryComplete() {
  if (observing_ || count_ > 0 || IsCompleted()) return;
  // Unsubscribing first keeps file events raised during completion from reaching this task.
  Dispose();
  Complete();
}

void WaitLoadFileTask::Start() {
  if (!holder_ || holder_->Done()) return Complete();
  holder_->Loaded.Subscribe(this, [this] {
    if (!IsCompleted()) Complete();
  });
}

void AssetsModelStartTask::Start() {
  LoadFileArgs args(AssetsModel::kFileName, FileType::Text);
  args.forceStreamingAssets = true;
  args.silent = true;
  args.errorless = true;
  args.restartCounter = 0;
  args.callback = {this, &AssetsModelStartTask::Parse};
  // A null result can come without a callback, so the task completes here; the IsCompleted test
  // covers a callback that has already run.
  if (!GetSharedObject<FilesManager>()->AddLoadTask(std::move(args)) && !IsCompleted()) {
    Complete();
  }
}

void AssetsModelStartTask::Parse(const std::shared_ptr<FileHolder>& holder) {
  if (!holder || holder->loadedText.empty()) {
    Log::Warning("Unable to load streaming assets database AssetsModel.txt");
  } else {
    try {
      GetSharedObject<AssetsModel>()->Parse(holder->loadedText);
    } catch (const engine::DataError& error) {
      Exc::Report(ExcMap::RUNTIME_ERROR, "Unable to load streaming assets database", error);
    }
    // Runs after a parse error as well, since the text is of no further use.
    GetSharedObject<FilesManager>()->Unload(holder);
  }
  Complete();
}

}  // namespace zavudu
