/*
 * Works out the address of the language file, then turns the downloaded bytes into the shared
 * locale map and points the text lookup at it. The new map is installed only once it has been read
 * and found to hold free texts, so a failed load leaves the previous map and getter in place.
 */
#include "content/localisation/load_locale_deploy_task.h"

#include "assets/files/file_holder.h"
#include "content/deploy/content_loader_model.h"
#include "content/localisation/localisation.h"
#include "content/store/content_map.h"
#include "content/store/language_file.h"
#include "core/versions/version_model.h"
#include "core/versions/version_util.h"

namespace zavudu {

bool LoadLocaleDeployTask::LocalisationGetter(std::string_view key, std::string& translation) {
  const std::string* text = ContentMap::localeMap.Find(LocaleMap::FREE_TEXTS, "", key);
  if (text) translation = *text;
  return text;
}

std::string LoadLocaleDeployTask::GetUrl() {
  // The address contains the language code, so a language must be chosen before it is built.
  if (Localisation::Lang().empty()) Localisation::Init();
  const std::string& version = versionModel_->deployVersion;
  return version.empty() ? "" : VersionUtil::GetSettingsUrl(version, Localisation::Lang(), "");
}

void LoadLocaleDeployTask::OnComplete(const std::shared_ptr<FileHolder>& file) {
  model_->localeFile = file;
  if (!file || !file->loadedBytes) {
    Exc::Report(ExcMap::CONTENT_MISSING_DATA, "Unable to load language file", {},
                file ? file->args().fileUrl : "");
    return;
  }
  std::optional<LocaleMap> texts;
  try {
    texts = ReadLanguageFile(*file->loadedBytes);
  } catch (const std::exception& error) {
    Exc::Report(ExcMap::CONTENT_MISSING_DATA, "Unable to read language file", error);
    return;
  }
  if (!texts) return;
  if (!texts->FindField(LocaleMap::FREE_TEXTS, "")) {
    Exc::Report(ExcMap::CONTENT_MISSING_DATA, "The language file has no lang_texts");
    return;
  }
  // The map is replaced before the getter is set, because `SetGetter` raises `GetterChanged` and a
  // listener may look up texts at once.
  ContentMap::localeMap = std::move(*texts);
  ContentMap::NoteChange();
  Localisation::SetGetter(Localisation::Translate::Unowned(&LocalisationGetter));
}

}  // namespace zavudu
