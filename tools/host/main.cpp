/*
 * Reads the options, starts the host server and keeps the main thread waiting until SIGINT or
 * SIGTERM sets a flag. Leaving the try block then destroys the server, which stops its thread.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <filesystem>

#include "host/host_server.h"

namespace {

constexpr int kUsageExitCode = 2;

// The type that a signal handler may write to.
volatile std::sig_atomic_t stopRequested = 0;

}  // namespace

/// Serves until interrupted; prints the address it listens on first.
int main(int argc, char** argv) {
  zavudu::host::HostOptions options;
  CLI::App app("Stands in for the game's servers on 127.0.0.1.", "zavudu-host");
  app.add_option("--port", options.port, "The port; 0 picks a free one")
      ->check(CLI::Range(0, 65535));
  app.add_option("--root", options.root, "The hosting folder to serve")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--inbox", options.inbox, "Where received posts are kept")->required();
  app.set_version_flag("--version", "zavudu-host " ZAVUDU_VERSION);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // CLI11 reports --help and --version as parse errors too, with exit code 0; other parse errors
    // become 2.
    return app.exit(error) == 0 ? 0 : kUsageExitCode;
  }
  options.root = std::filesystem::absolute(options.root).lexically_normal().string();
  options.inbox = std::filesystem::absolute(options.inbox).string();
  try {
    const zavudu::host::HostServer server(options);
    fmt::print("{}\n", server.Url());
    // Output to a pipe is buffered, so without the flush a program waiting for the address would
    // not see it.
    std::fflush(stdout);
    std::signal(SIGINT, [](int) { stopRequested = 1; });
    std::signal(SIGTERM, [](int) { stopRequested = 1; });
    while (!stopRequested) pause();
  } catch (const std::exception& error) {
    fmt::print(stderr, "zavudu-host: {}\n", error.what());
    return 1;
  }
  return 0;
}
