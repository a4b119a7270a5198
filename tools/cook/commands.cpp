/*
 * Runs the cook for the build and check commands, and turns AMF documents into JSON. Both cooking
 * commands work through a short-lived engine with a scratch folder of its own: a build copies the
 * results to the output folder, while a check lays the resources into the scratch package and
 * examines the data there. The AMF dump needs no engine and reports malformed input as a single
 * error type.
 */
#include "cook/commands.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <span>

#include "app/game_types.h"
#include "content/serialization/amf/amf_parser.h"
#include "content/serialization/json/json_composer.h"
#include "content/serialization/node.h"
#include "cook/check/check.h"
#include "core/registry/assembly_scanner.h"
#include "engine/files/paths.h"
#include "engine/loop/engine.h"
#include "foundation/numbers/hex.h"

namespace zavudu::cook {
namespace {

/// An engine that knows the game's types. Its package starts empty, so that nothing is cooked from
/// what an earlier run has left.
class Kitchen {
 public:
  // The process id keeps runs that share a cache folder apart. `scratch_` must stay declared
  // before `engine_`, whose folders are built from it.
  explicit Kitchen(const CookOptions& options)
      : options_(options),
        scratch_(engine::JoinPath(options.cacheFolder, fmt::format("scratch-{}", getpid()))),
        engine_({.dataFolder = scratch_ + "/data", .packageFolder = PackageFolder()}) {
    RegisterGameComponents();
  }

  ~Kitchen() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(scratch_, ignored);
  }

  CookedData Cook() const {
    return cook::Cook(options_, CachedAssemblyScanner(MakeGameRegistry()));
  }
  std::string PackageFolder() const { return scratch_ + "/package"; }

 private:
  const CookOptions& options_;
  std::string scratch_;
  engine::Engine engine_;
};

/// The problem, and up to 16 bytes from where the reader stopped: "… at byte 3 (05-69)".
std::string WithBytes(const std::string& problem, std::string_view bytes, size_t position) {
  // The position is clamped because a span cannot start past its end: for 20 bytes, position 18
  // shows the last two, and position 25 shows none.
  const auto rest = std::as_bytes(std::span(bytes)).subspan(std::min(position, bytes.size()));
  if (rest.empty()) return problem;
  const auto shown = rest.first(std::min<size_t>(rest.size(), 16));
  return fmt::format("{} ({})", problem,
                     Hex::HexDump({reinterpret_cast<const uint8_t*>(shown.data()), shown.size()}));
}

}  // namespace

BuildResult BuildContent(const CookOptions& options, const std::string& outFolder) {
  CookedData data = Kitchen(options).Cook();
  const int changed = WriteFolder(engine::JoinPath(outFolder, "package"), data.package) +
                      WriteFolder(engine::JoinPath(outFolder, "hosting"), data.hosting);
  return {changed, std::move(data.problems)};
}

Problems CheckContent(const CookOptions& options) {
  // The kitchen is a named local so that its engine and scratch package last until `Check` is
  // done.
  const Kitchen kitchen(options);
  CookedData data = kitchen.Cook();
  WriteFolder(engine::JoinPath(kitchen.PackageFolder(), "resources"), data.scopes.front().files);
  Check(data);
  return std::move(data.problems);
}

std::string DumpAmf(std::string_view bytes) {
  if (bytes.empty()) throw SerializationError("the file is empty");
  Amf::Parser parser;
  parser.SetStream(bytes);
  Container::Node document;
  try {
    document.Deserialize(parser);
  } catch (const std::out_of_range&) {
    throw SerializationError("a reference names something that has not been read");
  } catch (const SerializationError&) {
    // Without a problem noted by the parser, the error that was caught already says all there is,
    // so it goes on unchanged.
    if (parser.Problem().empty()) throw;
    throw SerializationError(WithBytes(parser.Problem(), bytes, parser.Position()));
  }
  if (!parser.AtEnd()) {
    throw SerializationError(
        WithBytes("data follows the end of the document", bytes, parser.Position()));
  }
  Json::Composer composer;
  document.Serialize(composer);
  return composer.Output();
}

}  // namespace zavudu::cook
