/*
 * Writes the string for a key into a text component on waking and on each language change, until
 * destruction ends the subscription.
 */
#include "ui/framework/elements/ui_localised_text.h"

#include "content/localisation/localisation.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/text.h"

namespace zavudu {

void UILocalisedText::Fields(engine::FieldList& fields) { fields.Require("key", key_); }

void UILocalisedText::OnWake() {
  Refresh();
  languageChanged_ = Localisation::GetterChanged.Subscribe(this, &UILocalisedText::Refresh);
}

void UILocalisedText::OnDestroy() { languageChanged_.Dispose(); }

void UILocalisedText::Refresh() {
  auto* text = Object().GetComponentInChildren<engine::Text>(engine::Inactive::Include);
  // A key without an entry is shown as it stands, so the label is not left blank.
  if (text) text->SetText(Localisation::TryGet(key_).value_or(key_));
}

}  // namespace zavudu
