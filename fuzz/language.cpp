// A deploy's language file: the texts of one language.

#include "common/fuzz_setup.h"
#include "content/store/language_file.h"

using namespace zavudu;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::Refusing([&] { ReadLanguageFile(fuzz::Bytes(data, size)); });
}
