#pragma once

#include <optional>
#include <string>

#include "content/rows/content_item.h"

namespace zavudu {

struct SpriteAtlasesEntry : BundleEntry {
  static const TableSchema& Schema();

  std::string Name;
  std::string Title;
};

/// An icon: the sprite `FilePath` of the project atlas, or a bundle with one sprite.
struct SpritesEntry : BundleEntry {
  static const TableSchema& Schema();

  bool IsAtlasIcon() const { return Atlas || Bundle.empty(); }
  std::string GetFullFilePath() const { return GetFullPath("file_path"); }
  std::optional<std::string> TryGetFullFilePath() const { return TryGetFullPath("file_path"); }

  Flag Atlas;
  std::string FilePath;
  Flag NeedToBake;
  Flag NonAlpha;
  std::string Title;
  /// Set once the icon has been made available to texts.
  mutable bool spriteGenerated = false;
};

}  // namespace zavudu
