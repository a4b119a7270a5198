#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "core/storage/stored_record.h"
#include "engine/base/type_name.h"
#include "foundation/collections/ordered_map.h"

namespace zavudu {

/// Keeps one settings object of each type, a flat record with a field list, and its JSON file
/// "NAME.cfg". A name defaults to the type's own; one that would leave the folder throws
/// `std::invalid_argument`.
class PersistenceManager {
 public:
  /// Over the folders "SettingsENV" and "FilesENV" of the data folder.
  static PersistenceManager ForThisBuild();

  /// Makes both folders.
  PersistenceManager(std::string settingsFolder, std::string filesFolder);

  /// The text of a settings file; nothing when there is none.
  std::optional<std::string> Get(const std::string& typeName) const;

  /// The kept object; it is read first when there is none, or with `pluralObjects`. A missing file
  /// gives the defaults, and so does an unreadable one after a report.
  template <class T>
  std::shared_ptr<T> Get(const std::string& typeName = engine::TypeName<T>(),
                         bool pluralObjects = false) {
    if (pluralObjects || !allSettings_.Contains(typeid(T))) {
      auto settings = std::make_shared<T>();
      if (!TryRead(typeName, engine::FieldList::Of(*settings))) settings = std::make_shared<T>();
      Keep(settings);
    }
    return std::static_pointer_cast<T>(allSettings_.At(typeid(T)).object);
  }

  template <class T>
  bool Exists(const std::string& typeName = engine::TypeName<T>()) const {
    return Get(typeName).has_value();
  }

  /// Keeps the object and writes its file. A failure is reported.
  template <class T>
  void Save(const std::shared_ptr<T>& settings,
            const std::string& typeName = engine::TypeName<T>()) {
    Write(typeName, Keep(settings).fields);
  }
  template <class T>
  void Save() {
    Save(Get<T>());
  }
  void SaveAll();

  /// Deletes the file, and with `removeFromMemory` forgets the object of the type of that name.
  void Clear(const std::string& name, bool removeFromMemory = true);
  template <class T>
  void Clear() {
    Clear(engine::TypeName<T>());
  }
  /// Deletes every file that the regular expression `exclude` does not match; forgets all objects.
  void ClearAll(const std::string& exclude = {});

  /// Sets each text field of the kept object that `arguments` names.
  template <class T>
  void ParseArgs(const std::map<std::string, std::string>& arguments) {
    ParseArgs(engine::FieldList::Of(*Get<T>()), arguments);
  }

  const std::string directory;
  const std::string filesDirectory;

 private:
  struct Kept {
    std::string typeName;
    std::shared_ptr<void> object;
    engine::FieldList fields;
  };

  template <class T>
  const Kept& Keep(const std::shared_ptr<T>& settings) {
    return allSettings_.Set(typeid(T),
                            {engine::TypeName<T>(), settings, engine::FieldList::Of(*settings)});
  }

  void Init();
  std::string PathOf(const std::string& typeName) const;
  bool TryRead(const std::string& typeName, const engine::FieldList& fields) const;
  void Write(const std::string& typeName, const engine::FieldList& fields) const;
  static void ParseArgs(const engine::FieldList& fields,
                        const std::map<std::string, std::string>& arguments);

  OrderedMap<std::type_index, Kept> allSettings_;
};

}  // namespace zavudu
