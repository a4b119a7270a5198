#pragma once

#include <string>
#include <vector>

#include "core/developer/prefs.h"
#include "core/registry/assembly_scanner.h"

namespace zavudu {

/// One developer switch of a holder.
struct GenericSettingsContainerField : IFavoriteItem {
  GenericSettingsContainerField(DeveloperSwitch developerSwitch, const std::string& guiName);

  std::string FavoriteKey() const override { return "DSFav" + filterKey; }
  /// Where an editor build keeps the value.
  std::string ValueKey() const { return "DSVal" + filterKey; }

  /// A plain switch takes nothing as false.
  void Set(std::optional<bool> value) const;
  void SetDefault() const { Set(std::nullopt); }

  DeveloperSwitch info;
  /// The holder's `guiName` and the switch's name, in lower case.
  std::string filterKey;
};

/// One holder of developer switches.
class GenericSettingsContainer {
 public:
  explicit GenericSettingsContainer(const DeveloperSettingsHolder& holder);

  /// Resets the switches, then sets those that are asked for and appends a line for each. A failure
  /// is logged.
  void Init(std::string& report);
  void Disable() const;

  /// The holder's class name.
  std::string key;
  /// That name without "Settings" and "Developer", unless nothing is left.
  std::string guiName;
  std::string fileName;
  std::vector<GenericSettingsContainerField> fields;
  /// An editor build found a stored value.
  bool HasSettings = false;

 private:
  void ReadPreferences(std::string& report);
  void ReadLists(std::string& report) const;
};

/// Sets the developer switches at start-up. Outside release builds a switch is on when its name is
/// in its holder's ";"-separated list: the file "HOLDER.cfg" in the data folder, or the resource
/// "DeveloperSettings/HOLDER".
class DeveloperSettingsAssign {
 public:
  explicit DeveloperSettingsAssign(const IAssemblyScanner& scanner);

  /// Answers a report with one line for each switch that was set.
  std::string Init();
  void Disable() const;

  /// By the holders' sort, then by name.
  std::vector<GenericSettingsContainer> types;
};

namespace DeveloperSettingsUtils {

/// The list file's text; empty when there is none, and always in a release build.
std::string GetPersistentSettings(const std::string& fileName);
/// The names in the list file and then those in the resource.
std::vector<std::string> GetLocalSettings(const std::string& fileName, const std::string& key);
/// Adds the name to the list file, or removes it.
void SavePersistentSetting(const std::string& fileName, const std::string& setting, bool value);

}  // namespace DeveloperSettingsUtils
}  // namespace zavudu
