#pragma once

#include <string>

#include "core/events/subscription.h"
#include "engine/scene/component.h"

namespace zavudu {

/// Gives the first text on its object or below it the free text of `key` in the language in use,
/// when the object first becomes active and again whenever the texts of the language change. For
/// texts that a template states and no code sets.
class UILocalisedText final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  void Refresh();

  std::string key_;
  Subscription languageChanged_;
};

}  // namespace zavudu
