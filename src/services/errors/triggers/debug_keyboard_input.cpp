/*
 * Watches a fixed chord of keys and raises `InputDetected` when it becomes complete. The
 * constructor picks the chord from the kind, and `Update` compares the keys held now with the
 * state of the previous call.
 */
#include "services/errors/triggers/debug_keyboard_input.h"

#include <algorithm>

#include "core/errors/exc.h"
#include "core/errors/exc_map.h"
#include "engine/input/input.h"
#include "foundation/text/format.h"

namespace zavudu {
namespace {

std::string_view NameOf(DebugInputType type) {
  switch (type) {
    case DebugInputType::LogReport: return "LogReport";
    case DebugInputType::HideUi: return "HideUi";
    case DebugInputType::HideUiKeepSystem: return "HideUiKeepSystem";
    case DebugInputType::HideFpsAndMemoryCounters: return "HideFpsAndMemoryCounters";
    case DebugInputType::DebugDialogAction: return "DebugDialogAction";
  }
  return "";
}

}  // namespace

DebugKeyboardInput::DebugKeyboardInput(DebugInputType type) {
  using engine::Key;
  if (type == DebugInputType::LogReport) {
    keyCodes_ = {Key::S, Key::I, Key::R};
  } else if (type == DebugInputType::DebugDialogAction) {
    keyCodes_ = {Key::M, Key::G, Key::A, Key::R};
  } else {
    Exc::Report(ExcMap::RUNTIME_WARNING,
                Format("Debug input for {0} not implemented.", NameOf(type)));
  }
}

void DebugKeyboardInput::Update() {
  // `all_of` is true for an empty list, so without this check a kind that has no chord would fire.
  if (keyCodes_.empty()) return;
  const auto& input = engine::Get<engine::Input>();
  const bool held =
      std::ranges::all_of(keyCodes_, [&](engine::Key key) { return input.IsKeyHeld(key); });
  // Fires only on the change from not held to held. Keeping the keys down does nothing more;
  // releasing any one of them arms the chord again.
  if (held && !activeState_) InputDetected.SafeInvoke();
  activeState_ = held;
}

}  // namespace zavudu
