/*
 * Runs the heavy steps of the load chain, reading the content file and binding the content, either
 * at once or on a worker thread. Parse collects what the work needs and returns it as a function;
 * Perform runs that or takes the worker's outcome, and Finish reports an error and completes the
 * step. A step therefore completes after a failure too, and a subclass that has to stop the chain
 * records the failure in OnFailed.
 */
#include "content/deploy/parse_content_task.h"

#include "assets/files/file_holder.h"
#include "assets/files/files_developer_settings.h"
#include "content/deploy/content_loader_model.h"
#include "content/settings/settings_binding.h"
#include "content/store/content.h"
#include "content/store/deploy_manager.h"
#include "core/registry/assembly_scanner.h"
#include "core/versions/deploy_loader_developer_settings.h"
#include "engine/platform/jobs.h"
#include "foundation/text/format.h"

namespace zavudu {

void ParseContentTask::Start() {
  std::function<void()> body;
  // Preparing can throw as well, and such an error has to end in Finish like one from the work
  // itself.
  try {
    body = Parse();
  } catch (const std::exception& error) {
    return Finish(&error);
  }
  if (GetSync()) return Perform(body);
  engine::Get<engine::Jobs>().Run(
      engine::Lane::Worker, std::move(body),
      {this, [this](engine::Outcome<>& outcome) { Perform([&outcome] { outcome.Value(); }); }});
}

void ParseContentTask::Perform(const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& error) {
    return Finish(&error);
  }
  Finish(nullptr);
}

bool ParseContentTask::GetSync() {
  // The asynchronous deploy switch wins over the synchronous one. With neither set, the general
  // file switches decide: parsing is asynchronous only if alwaysAsyncLoading is on and
  // alwaysSyncLoading is off.
  if (DeployLoaderDeveloperSettings::asyncDeployParsing) return false;
  if (DeployLoaderDeveloperSettings::syncDeployParsing) return true;
  return FilesDeveloperSettings::alwaysSyncLoading || !FilesDeveloperSettings::alwaysAsyncLoading;
}

std::string ParseContentTask::ToString() const {
  // Reports name the step as the registry does.
  if (context && context->assemblyScanner) {
    return context->assemblyScanner->Types().FullName(typeid(*this));
  }
  return TypeName(typeid(*this));
}

void ParseContentTask::Finish(const std::exception* error) {
  if (error) {
    Exc::Report(ExcMap::CONTENT_CORRUPT_GRAPHICS, "error parsing " + ToString(), *error);
    OnFailed();
  }
  Complete();
}

void ParseContentTask::OnFailed() {}

std::function<void()> DeserializeStreamDeployTask::Parse() {
  auto manager = std::make_shared<DeployManager>(*context);
  const auto model = GetSharedObject<ContentLoaderModel>();
  std::shared_ptr<FileHolder> file = model->deployFile;
  std::shared_ptr<Content> content = context->content;
  // The function holds shared ownership of the file and the content, so both outlive a release by
  // the model while a worker is still reading.
  return [manager, file, content] {
    // Clearing comes before the check for bytes, so after a missing file the store is empty and
    // does not keep the content of an earlier run.
    content->Clear();
    if (!file || !file->loadedBytes) throw std::runtime_error("The content file has no bytes");
    manager->Deserialize(*file->loadedBytes);
  };
}

void DeserializeStreamDeployTask::OnFailed() {
  // Completion still follows, so this mark is what tells the later steps of the chain that the
  // content is unusable.
  GetSharedObject<ContentLoaderModel>()->MarkFailed("The content file could not be read");
}

std::function<void()> BindSettingsAndContentTask::Parse() {
  std::shared_ptr<Content> content = context->content;
  std::shared_ptr<IAssemblyScanner> scanner = context->assemblyScanner;
  // Content and scanner are captured as shared pointers for the same reason: the work may run
  // later, on another thread.
  return [content, scanner] { BindSettingsAndContent(*content, *scanner); };
}

}  // namespace zavudu
