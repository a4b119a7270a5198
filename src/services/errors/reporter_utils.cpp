#include "services/errors/reporter_utils.h"

#include <filesystem>

#include "core/config/compile_constants.h"
#include "core/config/project_configs.h"
#include "core/config/server_config.h"
#include "core/errors/log_reporter_model.h"
#include "core/net/signed_form.h"
#include "engine/files/archive/gzip.h"
#include "engine/loop/engine.h"
#include "engine/platform/device.h"

namespace zavudu::ReporterUtils {

engine::WebForm GetForm() {
  engine::WebForm form = ContentStandard::GetForm(CompileConstants::PLATFORM);
  for (const auto& [key, value] : LogReporterModel::GetValues()) AddField(form, key, value);
  const auto& device = engine::Get<engine::Device>();
  AddField(form, "pf", std::string(CompileConstants::PLATFORM));
  AddField(form, "os", device.OperatingSystem());
  AddField(form, "device", device.Model());
  return form;
}

void AddField(engine::WebForm& form, const std::string& name, const std::string& value) {
  if (name.empty() || value.empty()) return;
  form.AddField(name, value);
}

void AddField(engine::WebForm& form, const std::string& name, int value) {
  AddField(form, name, std::to_string(value));
}

void AttachLog(engine::WebForm& form, const std::string& path,
               const std::optional<std::string>& bytes) {
  if (!bytes) return;
  const std::string fileName = std::filesystem::path(path).filename().string();
  std::string packedName = fileName;
  if (const auto dot = packedName.rfind(".txt"); dot != std::string::npos) {
    packedName.replace(dot, 4, ".gz");
  }
  form.AddField("log_file", fileName);
  form.AddBinaryData("log_file", engine::Gzip(*bytes), packedName);
}

std::string ReportUrl() {
  const auto config = ProjectConfigs::Get<ServerConfig>();
  const ServerConfigData* data = config ? config->GetData() : nullptr;
  if (!data || data->contentURL.empty()) return {};
  std::string base = data->contentURL.substr(0, data->contentURL.find(';'));
  if (!base.ends_with('/')) base += '/';
  return base + std::string(RELATIVE_PATH);
}

}  // namespace zavudu::ReporterUtils
