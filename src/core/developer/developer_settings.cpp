/*
 * Turns developer switches on at start-up and edits the text lists that name them.
 * DeveloperSettingsAssign wraps the scanned holders in containers, and its Init has each container
 * reset its switches and then read one source: stored preferences in an editor build, name lists
 * otherwise. Switches are reached through pointers, so setting a field changes the variable itself
 * and the container holds no value of its own. SavePersistentSetting edits only a list file and
 * leaves the running switch alone until an Init that reads the lists.
 */
#include "core/developer/developer_settings.h"

#include <algorithm>

#include "core/config/compile_constants.h"
#include "core/storage/nullable_bool_int.h"
#include "engine/assets/asset_source.h"
#include "engine/base/console.h"
#include "engine/files/files.h"
#include "engine/files/folders.h"
#include "engine/files/paths.h"
#include "foundation/collections/array_utils.h"
#include "foundation/text/format.h"
#include "foundation/text/strings.h"

namespace zavudu {
namespace {

std::string ListPath(const std::string& fileName) {
  return engine::PathInside(engine::DataFolder(), fileName);
}

/// A list is typed by hand, and editors end a file with a line break.
std::vector<std::string> NamesIn(std::string_view list) { return SplitNonEmpty(list, ";\r\n"); }

bool IsListed(const std::vector<std::string>& names, const std::string& name) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

// `info` is declared before `filterKey` and so is ready first, which is why the key is built from
// `info.name` and not from the moved-from parameter. A `guiName` of "Audio" and a switch "logMix"
// give "audiologmix".
GenericSettingsContainerField::GenericSettingsContainerField(DeveloperSwitch developerSwitch,
                                                             const std::string& guiName)
    : info(std::move(developerSwitch)), filterKey(ToLower(guiName + info.name)) {}

void GenericSettingsContainerField::Set(std::optional<bool> value) const {
  // Empty input becomes false in a plain bool, but stays unset in an optional one.
  if (bool* const* plain = std::get_if<bool*>(&info.field)) {
    **plain = value.value_or(false);
  } else {
    *std::get<std::optional<bool>*>(info.field) = value;
  }
}

GenericSettingsContainer::GenericSettingsContainer(const DeveloperSettingsHolder& holder)
    : key(holder.key),
      guiName(ReplaceAll(ReplaceAll(key, "Settings", ""), "Developer", "")),
      fileName(key + ".cfg") {
  // A holder called "DeveloperSettings" would end up with an empty name. The fallback must come
  // before the loop, because the fields build their keys from `guiName`.
  if (guiName.empty()) guiName = key;
  for (const DeveloperSwitch& each : holder.switches) fields.emplace_back(each, guiName);
}

void GenericSettingsContainer::Init(std::string& report) {
  // Without this reset, a switch set by an earlier Init would stay on after its name has left the
  // source.
  Disable();
  engine::Guarded([&] { CompileConstants::EDITOR ? ReadPreferences(report) : ReadLists(report); });
}

void GenericSettingsContainer::Disable() const {
  for (const auto& field : fields) field.SetDefault();
}

void GenericSettingsContainer::ReadPreferences(std::string& report) {
  for (const auto& field : fields) {
    const int32_t stored = RuntimePreferences().GetInt(field.ValueKey());
    // Null means that no choice is stored, so the default stays. A stored false goes on and is
    // reported like a stored true.
    if (stored == NullableBoolInt::IsNull) continue;
    field.Set(NullableBoolInt::Convert(stored));
    HasSettings = true;
    report += Format("{0}={1}\n", field.info.name, NullableBoolInt::Convert(stored));
  }
}

void GenericSettingsContainer::ReadLists(std::string& report) const {
  if (CompileConstants::RELEASE) return;
  const std::vector<std::string> names = DeveloperSettingsUtils::GetLocalSettings(fileName, key);
  for (const auto& field : fields) {
    // A list can only turn a switch on. Names must match exactly, case included, and a listed name
    // without a field is ignored.
    if (!IsListed(names, field.info.name)) continue;
    field.Set(true);
    report += Format("{0}.{1}=true!\n", key, field.info.name);
  }
}

DeveloperSettingsAssign::DeveloperSettingsAssign(const IAssemblyScanner& scanner) {
  std::vector<DeveloperSettingsHolder> holders =
      DictionaryValuesToArray(scanner.GetAllTypesWithAttribute<DeveloperSettingsAttribute>());
  // A lower `sort` wins whatever the keys are; the key only settles ties, which keeps the order of
  // the report independent of the dictionary's.
  std::ranges::stable_sort(holders, {},
                           [](const auto& holder) { return std::tie(holder.sort, holder.key); });
  for (const DeveloperSettingsHolder& holder : holders) types.emplace_back(holder);
}

std::string DeveloperSettingsAssign::Init() {
  std::string report = "DeveloperSettings Init Report:\n";
  for (GenericSettingsContainer& container : types) container.Init(report);
  return report;
}

void DeveloperSettingsAssign::Disable() const {
  for (const GenericSettingsContainer& container : types) container.Disable();
}

namespace DeveloperSettingsUtils {

std::string GetPersistentSettings(const std::string& fileName) {
  if (CompileConstants::RELEASE) return {};
  return engine::ReadFileIfPresent(ListPath(fileName)).value_or("");
}

std::vector<std::string> GetLocalSettings(const std::string& fileName, const std::string& key) {
  std::string list = GetPersistentSettings(fileName);
  const auto resource = engine::Resources().Find<engine::TextAsset>("DeveloperSettings/" + key);
  if (resource && !resource->text.empty()) {
    engine::console::Write(engine::LogLevel::Info, Format("{0}: {1}", key, resource->text));
    // The separator keeps the file's last name from running into the resource's first. After an
    // empty file it only adds an empty piece, which the split drops.
    list += ";" + resource->text;
  }
  return NamesIn(list);
}

void SavePersistentSetting(const std::string& fileName, const std::string& setting, bool value) {
  std::vector<std::string> names = NamesIn(GetPersistentSettings(fileName));
  if (IsListed(names, setting) == value) return;
  // Removes every occurrence, so a name typed twice is gone after one call.
  std::erase(names, setting);
  if (value) names.push_back(setting);
  // Line breaks typed by hand become ";" here: a file with "a" and "b" on two lines turns into
  // "a;b;c" when "c" is added.
  engine::WriteFileAtomically(ListPath(fileName), Join(names, ";"));
}

}  // namespace DeveloperSettingsUtils
}  // namespace zavudu
