/*
 * Registers the references of the offer views under the names of their members.
 */
#include "shop/offer_window/offer_views.h"

namespace zavudu {

void UIOffersWindowHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("container", container);
}

void UIZavuduOfferMainHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("closeButton", closeButton);
  fields.Add("closeBackground", closeBackground);
  fields.Add("secondaryCloseButton", secondaryCloseButton);
}

// `closeButton` is a plain button here but a labeled one in the offer's view, so the two views'
// fields are not interchangeable.
void UIZavuduSubscriptionMainHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("closeBackground", closeBackground);
  fields.Add("closeButton", closeButton);
}

void UIOfferButtonHierarchy::Fields(engine::FieldList& fields) {
  fields.Add("button", button);
  fields.Add("title", title);
  fields.Add("icon", icon);
  fields.Add("timer", timer);
  fields.Add("discountSign", discountSign);
}

void UIOfferButtonsHierarchy::Fields(engine::FieldList& fields) { fields.Add("buttons", buttons); }

}  // namespace zavudu
