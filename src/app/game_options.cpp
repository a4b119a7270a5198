/*
 * Turns the command line into the game's options or an exit code. Each option's text goes through
 * its own parser, which either returns the value to store or throws, and a throw ends the whole
 * parse. The data folder gets its default only after parsing, so an explicit one wins.
 */
#include "app/game_options.h"

#include <CLI/CLI.hpp>
#include <filesystem>

#include "engine/files/folders.h"
#include "engine/net/web_address.h"
#include "foundation/numbers/parse_number.h"
#include "foundation/text/strings.h"

namespace zavudu {
namespace {

constexpr int kUsageExitCode = 2;

}  // namespace

engine::ScreenSize ParseScreenSize(const std::string& text) {
  const auto side = [](const std::string& digits) {
    const int pixels = TryParseInt(digits).value_or(0);
    // Zero stands for every refusal, text that is no number included; no valid side can be zero.
    return pixels >= 64 && pixels <= 8192 ? pixels : 0;
  };
  const std::vector<std::string> sides = Split(text, 'x');
  // "540x960" gives two sides and passes; "540" gives one and "540x960x2" three, so both are
  // refused.
  if (sides.size() != 2 || !side(sides[0]) || !side(sides[1])) {
    throw CLI::ValidationError("--size", "expected WxH, each from 64 to 8192, such as 540x960");
  }
  return {side(sides[0]), side(sides[1])};
}

namespace {

std::string ParseServer(const std::string& url) {
  if (!engine::IsWebAddress(url)) {
    throw CLI::ValidationError("--server", "expected an http:// or https:// address");
  }
  // The slash lets callers append a path directly.
  return url.ends_with('/') ? url : url + "/";
}

std::string ParseFolder(const std::string& path) {
  if (path.empty()) throw CLI::ValidationError("--data-dir", "expected a folder");
  return std::filesystem::absolute(path);
}

}  // namespace

std::variant<GameOptions, int> ParseGameOptions(int argc, const char* const* argv,
                                                std::string_view version) {
  GameOptions options;
  CLI::App app("Zavudu: a scope shooter with heroes, contracts and a city.", "zavudu");
  const auto add = [&](const char* name, const char* form, const char* help, auto& target,
                       auto parse) {
    const auto store = [&target, parse](const std::string& text) { target = parse(text); };
    app.add_option_function<std::string>(name, store, help)->type_name(form);
  };
  add("--data-dir", "DIR", "Where the player's data lives (default: $XDG_DATA_HOME/zavudu)",
      options.dataFolder, ParseFolder);
  add("--server", "URL", "The game's servers (default: play offline)", options.server, ParseServer);
  add("--size", "WxH", "The window's size (default: fit the display)", options.size,
      ParseScreenSize);
  app.set_version_flag("--version", "zavudu " + std::string(version));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports help and version through the same exception, with code 0; its various error
    // codes all become 2.
    return app.exit(error) == 0 ? 0 : kUsageExitCode;
  }
  if (options.dataFolder.empty()) options.dataFolder = engine::DefaultDataFolder("zavudu");
  return options;
}

}  // namespace zavudu
