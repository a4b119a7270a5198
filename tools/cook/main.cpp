/*
 * Parses the command line, runs one of three subcommands and turns the outcome into an exit code.
 * The callbacks run within the parse and leave their code in `exitCode`, which Run returns
 * afterwards. Faults that stop a command arrive as exceptions, which main prints before it answers
 * 1, while wrong usage answers 2.
 */
#include <CLI/CLI.hpp>

#include "cook/commands.h"
#include "engine/base/console.h"
#include "engine/files/files.h"
#include "engine/files/folders.h"
#include "engine/files/paths.h"

namespace zavudu::cook {
namespace {

constexpr int kUsageExitCode = 2;

// Problems that the build could work around are only warnings here, so it answers 0 even with some
// of them.
int RunBuild(const CookOptions& options, const std::string& outFolder) {
  const BuildResult result = BuildContent(options, outFolder);
  for (const std::string& line : result.problems.lines) fmt::print(stderr, "warning: {}\n", line);
  if (result.changedFiles > 0) fmt::print("Cooked {} files\n", result.changedFiles);
  return 0;
}

// Only `lines` fail the check: warnings alone still give "No problems" and 0.
int RunCheck(const CookOptions& options) {
  const Problems problems = CheckContent(options);
  for (const std::string& line : problems.warnings) fmt::print(stderr, "warning: {}\n", line);
  for (const std::string& line : problems.lines) fmt::print(stderr, "{}\n", line);
  if (problems.lines.empty()) fmt::print("No problems in {}\n", options.dataFolder);
  return problems.lines.empty() ? 0 : 1;
}

int RunDump(const std::string& file) {
  fmt::print("{}\n", DumpAmf(engine::ReadFile(file)));
  return 0;
}

CLI::App& AddCookCommand(CLI::App& app, const char* name, const char* help, CookOptions& options) {
  CLI::App& command = *app.add_subcommand(name, help);
  command.add_option("--data", options.dataFolder, "The authored content")
      ->check(CLI::ExistingDirectory);
  command.add_option("--cache", options.cacheFolder, "Where results are kept between runs")
      ->envname("ZAVUDU_COOK_CACHE");
  return command;
}

int Run(int argc, char** argv) {
  std::string outFolder = engine::FolderOf(engine::DefaultPackageFolder());
  // The default cache folder is fixed before parsing, so `--out` alone does not move it.
  CookOptions options{.dataFolder = ZAVUDU_DATA_FOLDER,
                      .cacheFolder = engine::JoinPath(outFolder, "cook-cache"),
                      .clientVersion = ZAVUDU_VERSION};
  std::string file;
  int exitCode = 0;

  CLI::App app("Turns Zavudu's authored content into what the game loads.", "zavudu-cook");
  app.require_subcommand(1);
  // The callbacks capture by reference, so they see the values as parsed, not the defaults of this
  // moment.
  AddCookCommand(app, "build", "Cook the package and the hosting folder", options)
      .callback([&] { exitCode = RunBuild(options, outFolder); })
      ->add_option("--out", outFolder, "Where those two folders go");
  AddCookCommand(app, "check", "Name every fault in the content", options).callback([&] {
    exitCode = RunCheck(options);
  });
  app.add_subcommand("dump", "Print an AMF3 file as JSON")
      ->callback([&] { exitCode = RunDump(file); })
      ->add_option("FILE", file)
      ->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help is a ParseError too, with code 0, and must not end as a usage error.
    return app.exit(error) == 0 ? 0 : kUsageExitCode;
  }
  return exitCode;
}

}  // namespace
}  // namespace zavudu::cook

int main(int argc, char** argv) {
  engine::console::SetPrintThreshold(engine::LogLevel::Warning);
  try {
    return zavudu::cook::Run(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
