#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/button.h"

namespace engine {

class Text;

/// Shows the chosen option. A click opens a copy of its hidden list over the whole canvas, with a
/// copy of the list's item for each option; a touch anywhere else closes that.
class Dropdown final : public Button {
 public:
  void Fields(FieldList& fields) override;

  const std::vector<std::string>& Options() const { return options_; }
  /// Chooses the first, without notice.
  void SetOptions(std::vector<std::string> options);
  /// The chosen position, clamped to the options; 0 when there are none.
  int Value() const { return value_; }
  void SetValue(int value);
  void SetValueWithoutNotify(int value);
  bool IsOpen() const { return static_cast<bool>(cover_); }
  /// Closes the open list, choosing nothing.
  void Close();

  Signal<int> ValueChanged;

 private:
  void OnPointerClick(const PointerEvent& event) override;
  void OnEnable() override { SetValueWithoutNotify(value_); }
  void OnDisable() override;
  void Open();
  void AddItems(SceneObject& list);

  Ref<Text> label_;
  Ref<RectTransform> list_;
  std::vector<std::string> options_;
  int value_ = 0;
  Ref<SceneObject> cover_;
};

}  // namespace engine
