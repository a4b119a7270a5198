#pragma once

#include <string>
#include <vector>

#include "cook/tables/authored_tables.h"

namespace zavudu::cook {

/// The content file: an object with a list of cooked rows for every table, the empty ones too.
std::string WriteDeploy(const std::vector<AuthoredTable>& tables);

}  // namespace zavudu::cook
