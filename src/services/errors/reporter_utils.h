#pragma once

#include <string>
#include <string_view>

#include "engine/net/web_form.h"

/// The form that error reports and log uploads share.
namespace zavudu::ReporterUtils {

/// The page of the content server that takes reports.
inline constexpr std::string_view RELATIVE_PATH = "crash_report.php";

/// Signed for the command `CompileConstants::PLATFORM`, then every `LogReporterModel` fact, "pf",
/// "os" and "device", each only when it has a value.
engine::WebForm GetForm();
/// The first address of the content server (the setting may list several, separated by ";")
/// joined with `RELATIVE_PATH`; empty when no content server is configured.
std::string ReportUrl();

}  // namespace zavudu::ReporterUtils
