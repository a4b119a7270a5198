#pragma once

#include <vector>

#include "cook/package/cook_cache.h"
#include "cook/package/scope.h"

namespace zavudu::cook {

/// Replaces the recipe of each sprite atlas bundle by the atlas that it describes. The first scope
/// is the resources, whose pictures are packed. Results are cached by the bytes of the recipe and
/// of its pictures. Throws one `DataError` for all atlases that cannot be packed.
void PackAtlases(std::vector<Scope>& scopes, const CookCache& cache);

}  // namespace zavudu::cook
