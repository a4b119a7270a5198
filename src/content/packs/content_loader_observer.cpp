/*
 * Listens for files being added and loaded, and reports the start and the end of the downloads
 * that pass the filter in `HandleFileAdded`. That handler notes the address in `observable_`, and
 * `HandleFileLoaded` reports an end only for an address noted there. Both look the pack up by the
 * file's address, so nothing is reported before the cache scan has given the packs their assets.
 */
#include "content/packs/content_loader_observer.h"

#include "assets/files/file_events.h"
#include "assets/files/file_holder.h"
#include "content/packs/content_model.h"
#include "content/packs/content_packs_statistics.h"
#include "content/tables/content_tables.h"

namespace zavudu {

void ContentLoaderObserver::Initialize() {
  // Optional: `Report` sends nothing when this is null.
  statistics_ = TryGetSharedObject<IContentPacksStatistics>();
  model_ = GetSharedObject<ContentModel>();
  AddDisposable(
      context->events.Subscribe<FileAdded>(this, &ContentLoaderObserver::HandleFileAdded));
  AddDisposable(
      context->events.Subscribe<FileLoaded>(this, &ContentLoaderObserver::HandleFileLoaded));
}

void ContentLoaderObserver::HandleFileAdded() {
  const Ref<FileHolder> file = FileAdded::file;
  if (!file || FileAdded::type != LoadType::Remote || file->args().silent) return;
  const auto pack = model_->TryFindPack(file->args().fileUrl);
  if (!pack || pack->InBuild) return;
  Report(file->args().fileUrl, ContentPackFileStatus::StartUrgent);
  observable_.insert(file->args().fileUrl);
}

void ContentLoaderObserver::HandleFileLoaded() {
  const Ref<FileHolder> file = FileLoaded::file;
  if (file && observable_.contains(file->args().fileUrl)) {
    Report(file->args().fileUrl, ContentPackFileStatus::Complete);
  }
}

void ContentLoaderObserver::Report(const std::string& file, int32_t status) {
  const auto pack = model_->TryFindPack(file);
  if (statistics_ && pack) statistics_->SendFileDownload(status, pack->Id, pack->Level, file);
}

}  // namespace zavudu
