#pragma once

#include <vector>

#include "cook/package/cook_cache.h"
#include "cook/package/scope.h"

namespace zavudu::cook {

/// Replaces the files that the converters of `stage` take by what they make of them, and drops such
/// files that are only parts. The first scope is the resources. Throws one `DataError` for all that
/// cannot be converted.
void Convert(std::vector<Scope>& scopes, Stage stage, const CookCache& cache);

/// An error from loading the scope's file `path`, with each line placed within the data folder.
std::string PlaceError(const Scope& scope, std::string_view path, std::string_view error);

}  // namespace zavudu::cook
