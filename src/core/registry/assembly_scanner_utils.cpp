/*
 * Picks and orders the registered classes for the templates in the header, and makes instances as
 * untyped pointers that those templates cast back and own.
 */
#include "core/registry/assembly_scanner_utils.h"

#include <algorithm>

#include "core/log/log.h"
#include "foundation/numbers/parse_number.h"

namespace zavudu::AssemblyScannerUtils::detail {

std::vector<const RegisteredType*> Sorted(const IAssemblyScanner& scanner,
                                          const std::type_info& base) {
  std::vector<const RegisteredType*> types;
  for (const RegisteredType& type : scanner.TypesFor(base)) types.push_back(&type);
  // Stability keeps registry order among equals: sorts 2, 0, 2 give second, first, third.
  std::ranges::stable_sort(types, {}, &RegisteredType::sort);
  return types;
}

OrderedMap<int, const RegisteredType*> ById(const IAssemblyScanner& scanner,
                                            const std::type_info& base) {
  OrderedMap<int, const RegisteredType*> types;
  for (const RegisteredType& type : scanner.TypesFor(base)) {
    // Reads the key, not `id`, so a text key "12" counts too; other keys are skipped without a log
    // line.
    if (const auto id = TryParseInt(type.key)) types.Set(*id, &type);
  }
  return types;
}

void* TryCreate(const RegisteredType& type) {
  try {
    return type.Make();
  } catch (const std::exception& exception) {
    Log::Warning("Unable to create instance of {0}: {1}", type.Name(), exception);
    return nullptr;
  }
}

}  // namespace zavudu::AssemblyScannerUtils::detail
