#pragma once

#include <map>
#include <string>

#include "content/rows/row_ref.h"
#include "core/context/disposable.h"
#include "ui/framework/views.h"

namespace engine {
class Dropdown;
}

namespace zavudu {

class Context;
class GameSettingsManager;
struct LangSettingsEntry;

/// The view of the language list: its drop-down control.
struct UILanguageSelectionDropdownHierarchy final : UIBaseHierarchy {
  void Fields(engine::FieldList& fields) override;

  Ref<engine::Dropdown> dropdown;
};

/// One language of the list.
struct UILanguageSelectionDropdownOptionData {
  RowRef<LangSettingsEntry> entry;
  std::string text;
};

/// Fills a drop-down with the rows of "lang_settings" by `Sort` and writes the chosen language's
/// code into the player setting "lang".
class UILanguageSelectionDropdown final : public Tracked, public virtual IDisposable {
 public:
  UILanguageSelectionDropdown(UILanguageSelectionDropdownHierarchy& hierarchy, Context& context);

  /// Stops listening to the control.
  void Dispose() override;

 private:
  void Init();
  void OnDropdownValueChanged(int key);

  Ref<UILanguageSelectionDropdownHierarchy> hierarchy_;
  Ref<Context> context_;
  Ref<GameSettingsManager> settingsManager_;
  std::map<int, UILanguageSelectionDropdownOptionData> options_;
};

}  // namespace zavudu
