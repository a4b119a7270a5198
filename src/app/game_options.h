#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/loop/engine.h"

namespace zavudu {

/// What the command line asks of the game.
struct GameOptions {
  /// An absolute path; it need not exist yet.
  std::string dataFolder;
  /// The base address of the maker's servers, ending in "/". Empty means offline.
  std::string server;
  /// Without one the window fits the display.
  std::optional<engine::ScreenSize> size;
};

/// "WxH", each side from 64 to 8192 pixels; throws `CLI::ValidationError` otherwise.
engine::ScreenSize ParseScreenSize(const std::string& text);

/// The options, or the process's exit code once the help, the version or an error has been printed.
std::variant<GameOptions, int> ParseGameOptions(int argc, const char* const* argv,
                                                std::string_view version);

}  // namespace zavudu
