#pragma once

#include <map>
#include <string>
#include <vector>

#include "cook/convert/converter.h"

namespace zavudu::cook {

/// An atlas recipe, authored as the bundle "sprite_atlases/NAME.pack.json":
///   {"folders": ["ui/icons", "ui/shapes"], "width": 1024, "padding": 2}
/// It packs every SVG and PNG directly in those folders of the resources.
struct AtlasRecipe {
  static constexpr std::string_view kEnding = ".pack.json";
  /// Throws `DataError`, naming `file`.
  static AtlasRecipe Read(std::string_view json, std::string_view file);

  /// The pictures of `resources` that it packs, by path.
  std::map<std::string, const std::string*> Pictures(const Files& resources) const;

  std::vector<std::string> folders;
  /// Of the sheet, in pixels.
  int width = 1024;
  int padding = 2;
};

/// "NAME.atlas.json" and its sheet "NAME.atlas.png". Each sprite is named by its file name without
/// the ending and keeps the border that its SVG declares. Throws `DataError` for a picture that
/// cannot be read or does not fit, and for a name that two folders share.
Files PackAtlas(std::string_view name, const AtlasRecipe& recipe, const Files& resources);

}  // namespace zavudu::cook
