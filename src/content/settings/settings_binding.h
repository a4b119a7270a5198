#pragma once

#include <string>

#include "core/events/global_events_controller.h"

namespace zavudu {

class Content;
class IAssemblyScanner;
struct DebugMethodArguments;

/// Makes `content` the store through which links resolve, then gives it one block of every
/// registered `SettingsItem` class. Throws when it already has such a block.
void BindSettingsAndContent(Content& content, const IAssemblyScanner& scanner);

/// Raised in every context after a developer has changed a setting.
struct SettingsDebugChanged : GlobalEvent {};

/// Developer methods. The release build keeps no settings rows for them to work on.
namespace ContentSettingsItemDebug {

/// Sets one value until the next load, and has every block read itself again.
void Change(const std::string& id, const std::string& value);
void ChangeArgs(DebugMethodArguments& arguments);

}  // namespace ContentSettingsItemDebug
}  // namespace zavudu
