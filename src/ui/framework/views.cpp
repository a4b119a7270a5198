/*
 * Ties field names in template data to the members of the views, and for labelled and close
 * buttons looks up the parts that are still empty. The quoted names are what the data is matched
 * by, so changing one, odd spelling included, cuts off the templates that use it. OnFieldsChanged
 * works on what Fields has bound, so it fills gaps only after loading.
 */
#include "ui/framework/views.h"

namespace zavudu {
namespace {

template <class T>
void FillIfEmpty(Ref<T>& part, const engine::Component& view) {
  // A part that is already set is kept. Inactive children are searched too, so a label on a hidden
  // object is found.
  if (!part) part = view.Object().GetComponentInChildren<T>(engine::Inactive::Include);
}

}  // namespace

void UILabeledButton::Fields(engine::FieldList& fields) {
  fields.Add("Button", Button);
  fields.Add("Label", Label);
  fields.Add("canvasGroup", canvasGroup);
}

void UILabeledButton::OnFieldsChanged() {
  FillIfEmpty(Button, *this);
  FillIfEmpty(Label, *this);
  FillIfEmpty(canvasGroup, *this);
}

void CloseButtonHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("mainButton", mainButton);
  fields.Add("additionalButtons", additionalButtons);
}

void CloseButtonHierarchy::OnFieldsChanged() { FillIfEmpty(mainButton, *this); }

void LabelIconHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("prefix", prefix);
  fields.Add("Label", Label);
  fields.Add("Icon", Icon);
  fields.Add("Frame", Frame);
  fields.Add("SecondLabel", SecondLabel);
}

void OfferDiscountHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("DiscountLabel", DiscountLabel);
  fields.Add("DisountObject", DisountObject);
  fields.Add("OldPriceLabel", OldPriceLabel);
  fields.Add("TimerLabel", TimerLabel);
}

void UIMessageWindowHierarchy::Fields(engine::FieldList& fields) {
  fields.Require("title", title);
  fields.Require("message", message);
  fields.Require("confirmLabel", confirmLabel);
  fields.Require("confirm", confirm);
}

}  // namespace zavudu
