// A content patch in the tree format, applied to the store of "Permanent" (which holds the cooked
// deploy's tables when ZAVUDU_FUZZ_DEPLOY names it).

#include "common/fuzz_setup.h"
#include "content/patches/patch_utils_tree_format.h"

using namespace zavudu;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  fuzz::Permanent();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::Refusing(
      [&] { PatchUtilsTreeFormat(fuzz::Permanent()).ApplyPatch(fuzz::Bytes(data, size)); });
}
