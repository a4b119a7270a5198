/*
 * Builds the engine and the two nested contexts once per process, and drives that engine frame by
 * frame. Permanent() starts the engine first, then makes the root context with its registered
 * types, loads the optional deploy into the child and runs the model's add-on last. GoOnline and
 * StepUntil work on the current engine, so Permanent() has to run before them.
 */
#include "common/fuzz_setup.h"

#include <stdlib.h>

#include <cstdlib>
#include <memory>

#include "assets/register_assets.h"
#include "content/register_content.h"
#include "content/settings/settings_binding.h"
#include "content/store/content.h"
#include "content/store/deploy_manager.h"
#include "core/context/context.h"
#include "core/register_core.h"
#include "core/registry/assembly_scanner.h"
#include "core/time/engine_event_controller.h"
#include "core/time/engine_update_event_controller.h"
#include "core/time/time_manager.h"
#include "engine/base/console.h"
#include "engine/files/files.h"
#include "engine/loop/engine.h"
#include "engine/loop/stepped_clock.h"
#include "engine/net/web_client.h"
#include "engine/platform/device.h"
#include "model/register_model.h"
#include "model/startup/shard_logic_addon.h"
#include "tables/register_tables.h"

namespace zavudu::fuzz {
namespace {

std::shared_ptr<IAssemblyScanner> MakeScanner() {
  auto scanner = std::make_shared<CachedAssemblyScanner>();
  TypeRegistry& types = scanner->Types();
  RegisterCore(types);
  RegisterContent(types);
  RegisterAssets(types);
  RegisterTables(types);
  RegisterModel(types);
  return scanner;
}

void LoadDeploy(Context& permanent) {
  const char* deploy = std::getenv("ZAVUDU_FUZZ_DEPLOY");
  // Unset and empty count the same: the store stays without tables and nothing is bound.
  if (!deploy || !*deploy) return;
  DeployManager(permanent).Deserialize(engine::ReadFile(deploy));
  // Comes after the tables are read, because it works on the content that they were read into.
  BindSettingsAndContent(*permanent.content, *permanent.assemblyScanner);
}

/// The engine that the contexts' services need, on a stepped clock and a data folder of its own,
/// with the package of the deploy (or none) as its package folder.
void StartEngine() {
  // Declared before the engine that points to it, so it is constructed earlier and destroyed
  // later.
  static engine::SteppedClock clock;
  // A writable array, since mkdtemp replaces the Xs in place; each process gets a folder of its
  // own.
  char folder[] = "/tmp/zavudu-fuzz-data-XXXXXX";
  const char* package = std::getenv("ZAVUDU_FUZZ_PACKAGE");
  static engine::Engine running({.dataFolder = mkdtemp(folder),
                                 .packageFolder = package ? package : "",
                                 .clock = &clock,
                                 .seed = 1});
}

}  // namespace

void QuietLog() { engine::console::SetPrintThreshold(engine::LogLevel::Exception); }

Context& Permanent() {
  // The lambda runs on the first call only; later calls return the same context, with whatever
  // earlier inputs left in it.
  static Context* permanent = [] {
    StartEngine();
    auto* root = new Context("Eternal", nullptr, MakeScanner());
    Context::root = *root;
    root->shared.Add<EngineUpdateEventController>();
    root->shared.Add<EngineEventController>();
    Ref<Context> child = root->CreateChild("Permanent", std::make_shared<Content>());
    child->shared.AddAlias<TimeManagerWithOffset, ITimeManager>();
    child->shared.Add<EngineUpdateEventController>();
    // The tables go in before the add-on runs, so that they are in the store during its set-up.
    LoadDeploy(*child);
    ShardLogicAddon().Execute(*child);
    return child.Get();
  }();
  return *permanent;
}

void GoOnline() {
  engine::Engine& running = engine::Engine::Current();
  running.Get<engine::Device>().SetOnline(true);
  running.Get<engine::WebClient>().SetPacing(false);
}

bool StepUntil(const std::function<bool()>& done, int maxFrames) {
  for (int frame = 0; frame < maxFrames; ++frame) {
    if (done()) return true;
    engine::Engine::Current().Step();
  }
  // One last check after the final frame, so work finished by that frame counts. With `maxFrames`
  // 0 nothing is stepped and this check alone decides.
  return done();
}

}  // namespace zavudu::fuzz
