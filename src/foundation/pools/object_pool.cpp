/*
 * Turns calls on a disposed pool into runtime warnings; the object arrives as text and its type as
 * type_info, since these plain functions do not know T.
 */
#include "foundation/pools/object_pool.h"

#include "core/errors/exc.h"

namespace zavudu::detail {

void ReportDisposedPoolGet() {
  Exc::Report(ExcMap::RUNTIME_WARNING, "Attempt to get object from disposed pool!");
}

void ReportDisposedPoolRelease(const std::string& object, const std::type_info& type,
                               const std::type_info& pool) {
  Exc::Report(ExcMap::RUNTIME_WARNING,
              Format("Attempt to release {0} ({1}) to disposed pool {2}!", object, type, pool));
}

}  // namespace zavudu::detail
