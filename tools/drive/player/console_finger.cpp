#include "console_finger.h"

#include <stdexcept>

#include "drive_session.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"

namespace zavudu::drive {

void TapConsoleText(DriveSession& session, std::string_view text) {
  const std::optional<engine::Rect> place = engine::Get<engine::Gui>().Find(text);
  if (!place) throw std::runtime_error("the console does not show " + std::string(text));
  session.Tap(place->Center());
}

void TypeInConsole(DriveSession& session, std::string_view field, const std::string& text) {
  TapConsoleText(session, field);
  auto& input = engine::Get<engine::Input>();
  input.SetKey(engine::Key::LeftControl, true);
  input.SetKey(engine::Key::A, true);
  session.Step();
  input.SetKey(engine::Key::A, false);
  input.SetKey(engine::Key::LeftControl, false);
  session.Step();
  input.TypeText(text);
  session.Step();
  session.Step();
}

}  // namespace zavudu::drive
