// The JSON reader that every document of the game goes through.

#include "common/fuzz_setup.h"
#include "engine/data/data_node.h"

using namespace zavudu;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::Refusing(
      [&] { engine::DataNode::Parse(fuzz::Bytes(data, size), "fuzzed.json").ToJson(); });
}
