#include "tables/register_tables.h"

#include "content/store/content_map_fabric.h"
#include "tables/exceptions_entry.h"

namespace zavudu {

void RegisterTables(TypeRegistry& registry) { AddTables<ExceptionsEntry>(registry); }

}  // namespace zavudu
