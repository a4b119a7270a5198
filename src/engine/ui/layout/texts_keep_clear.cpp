#include "engine/ui/layout/texts_keep_clear.h"

#include "engine/ui/ui.h"

namespace engine {

void TextsKeepClear::OnEnable() { Get<Ui>().Add(*this); }

void TextsKeepClear::OnDisable() { Get<Ui>().Remove(*this); }

}  // namespace engine
