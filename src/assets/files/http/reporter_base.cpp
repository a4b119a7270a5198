#include "assets/files/http/reporter_base.h"

#include <algorithm>
#include <filesystem>

#include "assets/files/http/http_command_task.h"
#include "core/log/log.h"
#include "core/log/log_cutter.h"
#include "core/log/log_setup.h"
#include "core/log/log_target_file.h"
#include "core/net/signed_form.h"
#include "engine/files/archive/gzip.h"
#include "engine/files/archive/zip_archive.h"
#include "engine/files/files.h"
#include "engine/loop/engine.h"
#include "engine/platform/device.h"

namespace zavudu {

ReporterBase::ReporterBase() = default;
ReporterBase::~ReporterBase() = default;

engine::WebForm ReporterBase::GetForm() {
  engine::WebForm form = ContentStandard::GetForm();
  AddField(form, "udid", engine::Engine::Current().Get<engine::Device>().UniqueId());
  return form;
}

void ReporterBase::AddField(engine::WebForm& form, const std::string& key,
                            const std::string& value) {
  if (!key.empty() && !value.empty()) form.AddField(key, value);
}

void ReporterBase::AddField(engine::WebForm& form, const std::string& key, int value) {
  AddField(form, key, std::to_string(value));
}

void ReporterBase::AttachLog(engine::WebForm& form, const std::string& filePath,
                             const std::optional<std::string>& data) {
  if (!data) return;
  const std::string name = std::filesystem::path(filePath).filename().string();
  form.AddField("log_file", name);
  std::string packedName = name;
  if (const size_t at = packedName.rfind(".txt"); at != std::string::npos) {
    packedName.replace(at, 4, ".gz");
  }
  form.AddBinaryData("log_file", engine::Gzip(LogCutter::Cut(*data)), packedName);
}

void ReporterBase::AttachDirectory(engine::WebForm& form, const std::string& directory,
                                   const std::string& name, bool ignoreCurrentLog) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (!fs::is_directory(directory, error)) return;
  LogTargetFile* currentLog = ignoreCurrentLog ? Log::FileTarget() : nullptr;
  const fs::path skipped = currentLog ? fs::path(currentLog->FilePath()) : fs::path();
  std::vector<engine::ZipEntry> entries;
  for (fs::recursive_directory_iterator it(directory, error), end; it != end; it.increment(error)) {
    if (!it->is_regular_file(error)) continue;
    if (currentLog && fs::equivalent(it->path(), skipped, error)) continue;
    try {
      entries.push_back({.name = it->path().lexically_relative(directory).generic_string(),
                         .bytes = engine::ReadFile(it->path().string())});
    } catch (const std::exception& failure) {
      Log::Warning("ReporterBase.AttachDirectory error: {0}", failure.what());
    }
  }
  if (entries.empty()) return;
  std::ranges::sort(entries, {}, &engine::ZipEntry::name);
  form.AddBinaryData(name, engine::WriteZip(entries), name + ".zip");
}

void ReporterBase::SendReport(const std::string& url, engine::WebForm form) {
  auto task = std::make_unique<HttpWWWFormTask>(url, std::move(form), 0);
  if (retryCount != -1) {
    task->retryCount = retryCount;
    task->retryDelayTimings = {3, 3, 2};
  }
  task->silent = true;
  task->noUnstableReporting = true;
  task->maxConnectionDurationOverride = 10;
  HttpWWWFormTask& started = *task;
  started.Completed.Subscribe(this, [this, &started] { HandleCompleted(started); });
  lastTask_ = &started;
  tasks_.push_back(std::move(task));
  started.Start();
}

void ReporterBase::HandleCompleted(HttpWWWFormTask& task) {
  SafeInvoke(completeCallback_);
  const auto done =
      std::ranges::find_if(tasks_, [&](const auto& kept) { return kept.get() == &task; });
  if (done == tasks_.end()) return;
  Retire(std::move(*done));
  tasks_.erase(done);
}

void ReporterBase::OnDispose() {
  for (auto& task : tasks_) {
    task->Dispose();
    Retire(std::move(task));
  }
  tasks_.clear();
}

}  // namespace zavudu
