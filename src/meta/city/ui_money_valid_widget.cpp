/*
 * Ties the widget's four references to keys of the same name, all through Require, so none is
 * registered as optional.
 */
#include "meta/city/ui_money_valid_widget.h"

#include "engine/data/fields.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_image.h"

namespace zavudu {

void UiMoneyValidWidget::Fields(engine::FieldList& fields) {
  fields.Require("moneyIcon", moneyIcon);
  fields.Require("check", check);
  fields.Require("cross", cross);
  fields.Require("label", label);
}

}  // namespace zavudu
