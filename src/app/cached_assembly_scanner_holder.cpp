/*
 * Each wake replaces `scanner` with one built from the game registry.
 */
#include "app/cached_assembly_scanner_holder.h"

#include "app/game_types.h"

namespace zavudu {

void CachedAssemblyScannerHolder::OnWake() {
  scanner = std::make_shared<CachedAssemblyScanner>(MakeGameRegistry());
}

}  // namespace zavudu
