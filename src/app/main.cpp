/*
 * Runs the program from the command line to the exit code: 0 after a normal run, 2 for wrong usage
 * and 1 for an exception, whose text goes to stderr. Play builds its objects in order of need, and
 * they are destroyed in reverse, so the folder lock is released last.
 */
#include <fmt/core.h>

#include "app/executor.h"
#include "app/game_options.h"
#include "app/game_types.h"
#include "engine/audio/sound_card.h"
#include "engine/backend/gl_device.h"
#include "engine/backend/real_time_loop.h"
#include "engine/files/folders.h"

namespace zavudu {
namespace {

void Play(const GameOptions& options) {
  const engine::DataFolderLock lock(options.dataFolder);
  engine::Window window({.title = "Zavudu", .size = options.size});
  engine::GlDevice graphics;
  engine::UseSoundCard();
  engine::Engine engine({.dataFolder = options.dataFolder,
                         .packageFolder = engine::DefaultPackageFolder(),
                         .screen = window.Size()});
  engine.Get<engine::Graphics>().Attach(graphics);
  auto& device = engine.Get<engine::Device>();
  device.SetLocale(engine::Device::EnvironmentLocale());
  device.SetOnline(!options.server.empty());
  RegisterGameComponents();
  // Declared after the engine so that it is destroyed first, while the engine its contexts use
  // still exists.
  Executor executor(options.server);
  executor.Start();
  engine::RunInRealTime(engine, window);
}

}  // namespace
}  // namespace zavudu

int main(int argc, char** argv) {
  engine::QuitOnSignals();
  try {
    const auto parsed = zavudu::ParseGameOptions(argc, argv, ZAVUDU_VERSION);
    if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
    zavudu::Play(std::get<zavudu::GameOptions>(parsed));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "zavudu: {}\n", error.what());
    return 1;
  }
}
