// A scale table's CSV file, parsed for the first `scale_table` row of the cooked deploy, which
// ZAVUDU_FUZZ_DEPLOY must name.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "assets/scale_tables/scale_table_model.h"
#include "assets/tables/scale_table_entry.h"
#include "common/fuzz_setup.h"
#include "content/rows/row_ref.h"
#include "content/store/content.h"
#include "core/context/context.h"

using namespace zavudu;

namespace {

// Chosen once at start-up and used for every input, as is the path.
RowRef<ScaleTableEntry> row;
std::string path;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  const auto& rows = fuzz::Permanent().content->GetSorted<ScaleTableEntry>();
  if (rows.empty()) {
    std::fprintf(stderr,
                 "fuzz-scale_table: ZAVUDU_FUZZ_DEPLOY names no deploy with scale tables\n");
    // Without a row there is nothing to parse the inputs for, so the run stops at once.
    std::exit(2);
  }
  row = rows.front();
  char name[] = "/tmp/zavudu-fuzz-scale-XXXXXX";
  // mkstemp fills in the Xs and creates the file; only its name is needed later.
  close(mkstemp(name));
  path = name;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The temporary stream closes at the end of this statement, so the bytes are written out before
  // the model reads the path. Truncating removes the rest of a longer earlier input.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << fuzz::Bytes(data, size);
  return fuzz::Refusing([&] { ScaleTableModel(fuzz::Permanent().content, *row, path); });
}
