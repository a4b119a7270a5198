#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/net/web_form.h"

/// The form that error reports and log uploads share.
namespace zavudu::ReporterUtils {

/// The page of the content server that takes reports.
inline constexpr std::string_view RELATIVE_PATH = "crash_report.php";

/// Signed for the command `CompileConstants::PLATFORM`, then every `LogReporterModel` fact, "pf",
/// "os" and "device".
engine::WebForm GetForm();
/// Only when both are non-empty.
void AddField(engine::WebForm& form, const std::string& name, const std::string& value);
void AddField(engine::WebForm& form, const std::string& name, int value);
/// The text field "log_file" with the path's file name, and the gzip of the bytes as the file
/// "log_file" named with ".gz" for ".txt". Nothing without bytes.
void AttachLog(engine::WebForm& form, const std::string& path,
               const std::optional<std::string>& bytes);
/// The first address of the content server (the setting may list several, separated by ";")
/// joined with `RELATIVE_PATH`; empty when no content server is configured.
std::string ReportUrl();

}  // namespace zavudu::ReporterUtils
