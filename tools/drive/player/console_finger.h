#pragma once

#include <string>
#include <string_view>

namespace zavudu::drive {

class DriveSession;

/// Taps the developer console's control that shows `text`; throws `std::runtime_error` when the
/// console shows none.
void TapConsoleText(DriveSession& session, std::string_view text);
/// Replaces the text of the console's field named `field`, as a finger and a keyboard do.
void TypeInConsole(DriveSession& session, std::string_view field, const std::string& text);

}  // namespace zavudu::drive
