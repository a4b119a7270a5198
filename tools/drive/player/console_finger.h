#pragma once

#include <string>
#include <string_view>

namespace zavudu::drive {

class DriveSession;

/// Taps the developer console's control that shows `text`; throws `std::runtime_error` when the
/// console shows none.
void TapConsoleText(DriveSession& session, std::string_view text);
/// Brings the console's control that shows `text` into sight when it lies off the right of the
/// list, by dragging the list's horizontal scrollbar as a finger does; answers where the finger
/// left the thumb, for `ScrollConsoleBack`. The list starts scrolled to its left end.
float ScrollConsoleTo(DriveSession& session, std::string_view text);
/// Drags the list's thumb from `thumb` back to the list's left end.
void ScrollConsoleBack(DriveSession& session, float thumb);
/// Replaces the text of the console's field named `field`, as a finger and a keyboard do.
void TypeInConsole(DriveSession& session, std::string_view field, const std::string& text);

}  // namespace zavudu::drive
