#pragma once

#include <string>

#include "engine/scene/component.h"

namespace zavudu {

/// Gives the first text on its object or below it the free text of `key` in the language in use,
/// when the object first becomes active. For texts that a template states and no code sets; a
/// change of language builds the screens again, and with them these texts.
class UILocalisedText final : public engine::Component {
 public:
  void Fields(engine::FieldList& fields) override;

 protected:
  void OnWake() override;

 private:
  std::string key_;
};

}  // namespace zavudu
