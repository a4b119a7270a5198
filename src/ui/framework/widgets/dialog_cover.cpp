/*
 * Keeps a shared list of the enabled dialogs, and paints give-way panels fully transparent while
 * it has entries.
 */
#include "ui/framework/widgets/dialog_cover.h"

#include <algorithm>

namespace zavudu {

void UIDialog::OnEnable() { shown_.push_back(this); }

void UIDialog::OnDisable() { std::erase(shown_, this); }

void UIGivesWayToDialogs::Restyle(engine::PaintState& state) const {
  if (GivingWay()) state.tint.a = 0;
}

}  // namespace zavudu
