/*
 * Keeps a chosen index within a list of strings and mirrors it in the label. Opening builds a
 * cover button under the outermost canvas, with a copy of the hidden list and its items below it.
 * A click on the cover or on an item destroys the cover and the list with it, and the list counts
 * as open for as long as cover_ holds an object.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/math/scalar.h"
#include "engine/templates/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layouts.h"

namespace engine {

void Dropdown::Fields(FieldList& fields) {
  Button::Fields(fields);
  fields.Require("label", label_);
  fields.Require("list", list_);
  fields.Add("options", options_);
  fields.Add("value", value_);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  // Open items carry positions in the old options, so they must go before the options change.
  Close();
  options_ = std::move(options);
  SetValueWithoutNotify(0);
}

void Dropdown::SetValue(int value) {
  // The comparison is made after clamping: with three options and value 2, setting 9 lands on 2
  // again and raises nothing.
  const int before = value_;
  SetValueWithoutNotify(value);
  if (value_ != before) ValueChanged.Raise(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
  value_ = options_.empty() ? 0 : Clamp(value, 0, static_cast<int>(options_.size()) - 1);
  if (label_) label_->SetText(options_.empty() ? "" : options_[value_]);
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
  if (IsUsable() && !IsOpen() && !options_.empty()) Open();
  Button::OnPointerClick(event);
}

void Dropdown::OnDisable() {
  Button::OnDisable();
  // The cover hangs under the canvas, not under this object, so disabling the control would not
  // hide it.
  Close();
}

void Dropdown::Open() {
  const Canvas& canvas = *Canvas::Of(Object());
  cover_ = SceneObject::Create("DropdownCover", &canvas.Object());
  RectTransform::Of(*cover_).FillParent();
  auto& cover = cover_->AddComponent<Button>();
  // A button's press scale also applies to what is under it, so at 1 the list keeps its size when
  // the cover is pressed.
  cover.SetField("pressScale", 1);
  cover.Clicked.Add(this, &Dropdown::Close);

  RectTransform& list = Instantiate(*list_, cover_.Get());
  list.SetAnchors({});
  // The hidden list has never been laid out: it takes the control's width.
  list.SetSize({RectTransform::Of(Object()).Size().x, list_->Size().y});
  list.Object().SetPosition(list_->Object().Position());
  list.Object().SetActive(true);
  AddItems(list.Object());

  // The lift below needs the list's final height, which depends on the items just added. A bottom
  // edge at y -40 then raises the list by 40.
  RebuildLayout(list.Object());
  const float belowScreen = std::max(0.0f, -list.WorldRect().y);
  list.Object().SetPosition(list.Object().Position() + kUp * belowScreen);
}

void Dropdown::AddItems(SceneObject& list) {
  const Ref<Button> model = list.GetComponentInChildren<Button>(Inactive::Include);
  // The model stays in the list, inactive, and its copies become its siblings.
  model->Object().SetActive(false);
  for (int i = 0; i < static_cast<int>(options_.size()); ++i) {
    Button& item = Instantiate(*model, model->Object().Parent());
    item.Object().SetName(options_[i]);
    item.Object().SetActive(true);
    Ref<Text>(item.Object().GetComponentInChildren<Text>())->SetText(options_[i]);
    item.Clicked.Add(this, [this, i] {
      Close();
      SetValue(i);
    });
  }
}

void Dropdown::Close() {
  if (cover_) cover_->Destroy();
}

}  // namespace engine
