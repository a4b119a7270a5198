/*
 * Builds what `ExceptionsReporter` and `LogReportSendTask` have in common: the form with its
 * device and application facts, and the address to post it to.
 */
#include "services/errors/reporter_utils.h"

#include "assets/files/http/reporter_base.h"
#include "core/config/compile_constants.h"
#include "core/config/project_configs.h"
#include "core/config/server_config.h"
#include "core/errors/log_reporter_model.h"
#include "core/net/signed_form.h"
#include "engine/loop/engine.h"
#include "engine/platform/device.h"

namespace zavudu::ReporterUtils {

engine::WebForm GetForm() {
  engine::WebForm form = ContentStandard::GetForm(CompileConstants::PLATFORM);
  for (const auto& [key, value] : LogReporterModel::GetValues()) {
    ReporterBase::AddField(form, key, value);
  }
  const auto& device = engine::Get<engine::Device>();
  ReporterBase::AddField(form, "pf", std::string(CompileConstants::PLATFORM));
  ReporterBase::AddField(form, "os", device.OperatingSystem());
  ReporterBase::AddField(form, "device", device.Model());
  return form;
}

std::string ReportUrl() {
  const auto config = ProjectConfigs::Get<ServerConfig>();
  const ServerConfigData* data = config ? config->GetData() : nullptr;
  // An empty result stands for "no server", and callers test for it before sending.
  if (!data || data->contentURL.empty()) return {};
  // From "a;b" this keeps "a". Without a semicolon `find` returns `npos`, and `substr` keeps the
  // whole text.
  std::string base = data->contentURL.substr(0, data->contentURL.find(';'));
  // Avoids a double slash when the setting already ends with one.
  if (!base.ends_with('/')) base += '/';
  return base + std::string(RELATIVE_PATH);
}

}  // namespace zavudu::ReporterUtils
