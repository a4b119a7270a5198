/*
 * Lists the languages in a drop-down and ties the choice to the "lang" setting. Init runs from the
 * constructor and keys `options_` by position in the sorted list, the number the control reports
 * on a change. The handler turns that number back into a row and passes its TechTitle to the
 * settings manager.
 */
#include "services/settings/ui_language_selection_dropdown.h"

#include <algorithm>

#include "content/store/content.h"
#include "content/tables/content_tables.h"
#include "engine/ui/controls/dropdown.h"
#include "services/settings/game_setting.h"

namespace zavudu {

void UILanguageSelectionDropdownHierarchy::Fields(engine::FieldList& fields) {
  fields.Require("dropdown", dropdown);
}

UILanguageSelectionDropdown::UILanguageSelectionDropdown(
    UILanguageSelectionDropdownHierarchy& hierarchy, Context& context)
    : hierarchy_(hierarchy),
      context_(context),
      settingsManager_(context.GetSharedObject<GameSettingsManager>()) {
  Init();
}

void UILanguageSelectionDropdown::Init() {
  std::vector<RowRef<LangSettingsEntry>> rows;
  if (const std::shared_ptr<Content> content = context_->FindContent()) {
    for (const RowRef<LangSettingsEntry>& row : content->GetMap<LangSettingsEntry>()) {
      rows.push_back(row);
    }
  }
  // Rows with equal Sort keep their content order: Sort values 2, 1, 2 give the second row, then
  // the first, then the third.
  std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->Sort; });
  const std::string current = settingsManager_->GetValue<std::string>("lang", "");
  // Stays 0, the first language, when no row matches the current code.
  int selected = 0;
  std::vector<std::string> texts;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    options_[i] = {.entry = rows[i], .text = rows[i]->Tilte};
    texts.push_back(rows[i]->Tilte);
    if (rows[i]->TechTitle == current) selected = i;
  }
  engine::Dropdown& dropdown = *hierarchy_->dropdown;
  dropdown.SetOptions(std::move(texts));
  // Selecting without notify, and before the listener is added, keeps setup from writing the
  // setting.
  dropdown.SetValueWithoutNotify(selected);
  dropdown.ValueChanged.Add(this, &UILanguageSelectionDropdown::OnDropdownValueChanged);
}

void UILanguageSelectionDropdown::OnDropdownValueChanged(int key) {
  const auto option = options_.find(key);
  if (option == options_.end()) return;
  settingsManager_->SetValue<std::string>("lang", option->second.entry->TechTitle);
}

void UILanguageSelectionDropdown::Dispose() {
  if (hierarchy_ && hierarchy_->dropdown) {
    hierarchy_->dropdown->ValueChanged.Remove(
        {this, &UILanguageSelectionDropdown::OnDropdownValueChanged});
  }
}

}  // namespace zavudu
