/*
 * Keeps what the version check found and announces it through events, storing the data first and
 * raising the event second.
 */
#include "core/versions/version_model.h"

#include "engine/assets/asset_source.h"
#include "foundation/text/strings.h"

namespace zavudu {

void VersionModel::Initialize() {
  const auto resource = engine::Resources().Find<engine::TextAsset>("version");
  buildVersion = resource ? Trim(resource->text) : "";
}

void VersionModel::SetVersionInfo(ContentVersionInfo versionInfo) {
  // Stored before the event, so that a handler already reads the new info from `VersionInfo()`.
  versionInfo_ = std::move(versionInfo);
  context->InvokeEventInChildren<VersionInfoParseCompleted>();
}

void VersionModel::ReportMaintenance(bool testMode, Action testModeCallback) {
  // The event object carries no data; handlers read these statics, so both must be set before
  // `Invoke`.
  MaintenanceDetected::testMode = testMode;
  MaintenanceDetected::testModeCallback = std::move(testModeCallback);
  context->events.Invoke<MaintenanceDetected>();
}

void VersionModel::ReportNewVersion() { context->events.Invoke<ReportNewVersionInfo>(); }

}  // namespace zavudu
