#pragma once

#include <optional>
#include <string>

#include "core/events/event.h"
#include "foundation/collections/ordered_map.h"

/// Facts about the build and the session ("version", "locale", "deploy_version", "abtest", "scene")
/// that every error report and log upload carries. Set on the main thread, read on any.
namespace zavudu::LogReporterModel {

/// Raised after every `Set`.
inline Event<> Modified;

/// A key set again keeps its place.
void Set(const std::string& key, std::string value);
std::optional<std::string> TryGet(const std::string& key);
OrderedMap<std::string, std::string> GetValues();

}  // namespace zavudu::LogReporterModel
