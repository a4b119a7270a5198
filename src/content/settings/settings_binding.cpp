/*
 * Feeds the rows of the settings table to the settings blocks through a process-wide index by
 * name. Binding fills the index before any block reads itself, and a release build drops it
 * afterwards, so later lookups there give the fallbacks. The debug methods work on the same rows
 * and have the blocks read them again.
 */
#include "content/settings/settings_binding.h"

#include "content/settings/settings_entry.h"
#include "content/settings/settings_item.h"
#include "content/store/content.h"
#include "content/store/content_map.h"
#include "core/config/compile_constants.h"
#include "core/developer/debug_method.h"
#include "core/registry/assembly_scanner_utils.h"
#include "foundation/numbers/parse_number.h"

namespace zavudu {
namespace {

/// The settings rows by name.
std::optional<OrderedMap<std::string, RowRef<SettingsEntry>>> keysMap;

const SettingsEntry* FindSetting(const std::string& name) {
  const auto* row = keysMap ? keysMap->Find(name) : nullptr;
  return row ? row->Get() : nullptr;
}

}  // namespace

int32_t SettingsItem::TryGetInt(const std::string& name, int32_t fallback) {
  return TryParseInt(TryGetString(name)).value_or(fallback);
}

float SettingsItem::TryGetFloat(const std::string& name, float fallback) {
  return TryParseFloat(TryGetString(name), NumberStyle::Any).value_or(fallback);
}

std::string SettingsItem::TryGetString(const std::string& name, std::string fallback) {
  const SettingsEntry* row = FindSetting(name);
  // A row with an empty value still wins over the fallback.
  return row ? row->Value : std::move(fallback);
}

void BindSettingsAndContent(Content& content, const IAssemblyScanner& scanner) {
  ContentMap::Bind(content);
  keysMap.emplace();
  for (const auto& row : content.GetMap<SettingsEntry>()) keysMap->Set(row->Id, row);
  for (auto& block : AssemblyScannerUtils::CreateInstances<SettingsItem>(scanner)) {
    block->Deserialize();
    content.AddSettings(std::move(block));
  }
  if (CompileConstants::RELEASE) keysMap.reset();
}

void ContentSettingsItemDebug::Change(const std::string& id, const std::string& value) {
  // An unknown id changes no row, yet the event below is still raised.
  if (const SettingsEntry* row = FindSetting(id)) const_cast<SettingsEntry*>(row)->Value = value;
  const Ref<Context> permanent = Context::root->TryFindContext("Permanent");
  // Without the index every lookup would give its fallback and overwrite what the blocks loaded
  // earlier, so they are left alone.
  if (keysMap && permanent && permanent->content) {
    for (const auto& block : permanent->content->Settings()) block->Deserialize();
  }
  // Comes last, so that listeners find the blocks already updated.
  Context::root->InvokeEventInChildren<SettingsDebugChanged>();
}

void ContentSettingsItemDebug::ChangeArgs(DebugMethodArguments& arguments) {
  if (!keysMap) return;
  arguments.showUnfiltered = true;
  DebugMethodArgument& argument = arguments.AddArgument(ParameterValueType::Custom);
  // The label shows the current value, as in "speed (5)"; the second argument is the bare id that
  // `Change` looks up.
  for (const auto& [id, row] : *keysMap) argument.AddValue(id + " (" + row->Value + ")", id);
}

}  // namespace zavudu
