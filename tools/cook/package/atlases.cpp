/*
 * Swaps each atlas recipe among the scopes for the sheet and JSON that it describes, taken from
 * the cache when the key is known. The key covers the converter stamp, the recipe's bytes, and the
 * path and MD5 of each picture it selects. Errors are gathered per scope, so one bad atlas does
 * not hide the next.
 */
#include "cook/package/atlases.h"

#include "cook/convert/sprite_atlas.h"
#include "cook/package/conversion.h"
#include "engine/files/archive/md5.h"

namespace zavudu::cook {
namespace {

constexpr std::string_view kAtlasKind = "sprite_atlases";

std::string CacheKey(const std::string& recipeBytes, const AtlasRecipe& recipe,
                     const Files& resources) {
  std::string key = fmt::format("atlas {}\n{}", ConverterStamp(), recipeBytes);
  for (const auto& [path, bytes] : recipe.Pictures(resources)) {
    // The path counts as well as the bytes, since a renamed picture makes a sprite of another
    // name.
    key += '\n' + path + ' ' + engine::Md5Hex(*bytes);
  }
  return key;
}

void Pack(Scope& bundle, const std::string& recipePath, const Files& resources,
          const CookCache& cache) {
  const std::string recipeBytes = bundle.files.at(recipePath);
  try {
    const AtlasRecipe recipe = AtlasRecipe::Read(recipeBytes, recipePath);
    const std::string key = CacheKey(recipeBytes, recipe, resources);
    std::optional<Files> atlas = cache.Find(key);
    if (!atlas) {
      atlas = PackAtlas(bundle.name, recipe, resources);
      cache.Store(key, *atlas);
    }
    // Reached only with an atlas at hand, so a failed one leaves its recipe in place.
    bundle.files.erase(recipePath);
    bundle.files.merge(*atlas);
  } catch (const std::exception& error) {
    throw engine::DataError(PlaceError(bundle, recipePath, error.what()));
  }
}

}  // namespace

void PackAtlases(std::vector<Scope>& scopes, const CookCache& cache) {
  engine::DataErrors errors;
  for (Scope& scope : scopes) {
    const std::string recipe = scope.name + std::string(AtlasRecipe::kEnding);
    if (scope.kind != kAtlasKind || !scope.files.contains(recipe)) continue;
    errors.Try([&] { Pack(scope, recipe, scopes.front().files, cache); });
  }
  errors.ThrowIfAny();
}

}  // namespace zavudu::cook
