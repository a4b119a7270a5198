#pragma once

#include "support/content/content_test.h"
#include "tables/register_tables.h"

namespace zavudu::testing {

/// `ContentTest` that knows every table.
class TablesTest : public ContentTest {
 protected:
  TablesTest() { RegisterTables(Registry()); }
};

}  // namespace zavudu::testing
