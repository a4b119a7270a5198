/*
 * Compares the kind of the root context's scanner with the kind of build and gives a text only
 * when they do not match.
 */
#include "app/cached_assembly_scanner_info_provider.h"

#include "core/config/compile_constants.h"
#include "core/context/context.h"
#include "core/registry/assembly_scanner.h"
#include "foundation/geometry/color_utils.h"

namespace zavudu {

std::optional<std::string> CachedAssemblyScannerInfoProvider::GetInfo() const {
  const IAssemblyScanner* scanner = Context::root ? Context::root->assemblyScanner.get() : nullptr;
  // A null scanner counts as not dynamic, so without a root context an editor build answers
  // "CachedAssembly".
  const bool dynamic = dynamic_cast<const DynamicAssemblyScanner*>(scanner) != nullptr;
  if (CompileConstants::EDITOR && !dynamic) return "CachedAssembly";
  if (!CompileConstants::EDITOR && dynamic) return "DynamicAssembly";
  return std::nullopt;
}

std::optional<std::string> CachedAssemblyScannerInfoProvider::Color() const {
  return ColorUtils::ColorToHex(Color32{255, 235, 4, 255}, true);
}

}  // namespace zavudu
