#include "core/storage/persistence_manager.h"

#include "core/config/compile_constants.h"
#include "core/errors/exc.h"
#include "core/log/log.h"
#include "engine/files/files.h"
#include "engine/files/folders.h"
#include "engine/files/paths.h"
#include "foundation/io/io_utils.h"
#include "foundation/text/format.h"

namespace zavudu {

PersistenceManager PersistenceManager::ForThisBuild() {
  const auto folder = [](std::string_view kind) {
    return engine::JoinPath(engine::DataFolder(),
                            Format("{0}{1}", kind, CompileConstants::CONTENT_TYPE));
  };
  return {folder("Settings"), folder("Files")};
}

PersistenceManager::PersistenceManager(std::string settingsFolder, std::string filesFolder)
    : directory(std::move(settingsFolder)), filesDirectory(std::move(filesFolder)) {
  Init();
}

void PersistenceManager::Init() {
  Log::Info("PersistanceManager: {0}", directory);
  allSettings_.Clear();
  engine::CreateFolders(directory);
  engine::CreateFolders(filesDirectory);
}

std::string PersistenceManager::PathOf(const std::string& typeName) const {
  return engine::PathInside(directory, typeName + ".cfg");
}

std::optional<std::string> PersistenceManager::Get(const std::string& typeName) const {
  return engine::ReadFileIfPresent(PathOf(typeName));
}

bool PersistenceManager::TryRead(const std::string& typeName,
                                 const engine::FieldList& fields) const {
  const std::string json = Get(typeName).value_or("");
  try {
    if (!json.empty()) ReadRecord(fields, engine::DataNode::Parse(json, PathOf(typeName)));
    return true;
  } catch (const engine::DataError& error) {
    Exc::Report(ExcMap::RUNTIME_ERROR, "Unable to read json", {},
                Format("Unable to read json {0}", json), error);
    return false;
  }
}

void PersistenceManager::Write(const std::string& typeName, const engine::FieldList& fields) const {
  IOUtils::TrySaveText(PathOf(typeName), WriteRecord(fields).ToJson());
}

void PersistenceManager::SaveAll() {
  for (const auto& [type, kept] : allSettings_) Write(kept.typeName, kept.fields);
}

void PersistenceManager::Clear(const std::string& name, bool removeFromMemory) {
  for (const std::string& path : IOUtils::GetAllFiles(directory)) {
    if (!path.ends_with("/" + name + ".cfg")) continue;
    IOUtils::DeleteFile(path);
    Log::Info("PersistanceManager deleting file <{0}> ", path);
    break;
  }
  if (!removeFromMemory) return;
  for (const std::type_index& type : allSettings_.Keys()) {
    if (allSettings_.At(type).typeName == name) allSettings_.Remove(type);
  }
}

void PersistenceManager::ClearAll(const std::string& exclude) {
  Log::Info("PersistanceManager ClearAll in {0}", directory);
  for (const std::string& path : IOUtils::GetAllFiles(directory, {exclude, {}})) {
    Log::Info("PersistanceManager Deleting file:{0}", path);
    IOUtils::DeleteFile(path);
  }
  Init();
}

void PersistenceManager::ParseArgs(const engine::FieldList& fields,
                                   const std::map<std::string, std::string>& arguments) {
  for (const auto& [name, value] : arguments) {
    const engine::FieldList::Field* field = fields.Find(name);
    if (auto* text = field ? field->As<std::string>() : nullptr) *text = value;
  }
}

}  // namespace zavudu
