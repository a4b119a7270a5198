// A deploy's content file (AMF3), read into a store of its own with the game's tables, then bound
// to the settings as start-up binds it.

#include <memory>

#include "common/fuzz_setup.h"
#include "content/settings/settings_binding.h"
#include "content/store/content.h"
#include "content/store/deploy_manager.h"
#include "core/context/context.h"

using namespace zavudu;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  fuzz::Permanent();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::Refusing([&] {
    auto content = std::make_shared<Content>();
    Context context("Fuzzed", content, fuzz::Permanent().assemblyScanner);
    DeployManager(context).Deserialize(fuzz::Bytes(data, size));
    BindSettingsAndContent(*content, *context.assemblyScanner);
  });
}
